"""Starting the program where there is no X display to open."""

import os
import shutil
import subprocess
import tempfile
import unittest

import e2e_support as e


def free_display_number():
    """A display number that no X server serves on this machine."""
    for n in range(200, 1000):
        if not (os.path.exists("/tmp/.X11-unix/X%d" % n) or os.path.exists("/tmp/.X%d-lock" % n)):
            return n
    raise AssertionError("no free display number")


class NoDisplayTest(unittest.TestCase):
    def run_program(self, display):
        home = tempfile.mkdtemp(prefix="orvane-nodisplay-")
        self.addCleanup(shutil.rmtree, home, True)
        try:
            return subprocess.run([e.BINARY], cwd=home, env=e.program_env(display, home),
                                  stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            self.fail("the program kept running without a display")

    def test_fails_with_one_line_and_a_status_not_a_signal(self):
        cases = [
            ("DISPLAY unset", None),
            ("DISPLAY empty", ""),
            ("DISPLAY names no server", ":%d" % free_display_number()),
        ]
        for name, display in cases:
            with self.subTest(name):
                result = self.run_program(display)
                # A negative status is a signal: an abort or a crash, not a clean failure.
                self.assertGreater(result.returncode, 0, result.stderr)
                lines = result.stderr.decode(errors="replace").splitlines()
                self.assertEqual(len(lines), 1, "exactly one line on stderr: %r" % lines)
                self.assertTrue(lines[0].strip(), "the line says something")
                self.assertTrue(result.stderr.endswith(b"\n"), "the line is ended")


if __name__ == "__main__":
    e.main()
