"""Plumbing for the end-to-end tests.

A private Xvfb per test run, the real program started on it as a user would start it, a small
X11 protocol client (window tree, properties, WM_DELETE_WINDOW, the clipboard) written on the
standard library's sockets, input through xdotool, and screenshots (xwd, converted by
ImageMagick) read back as pixels.

Every process started here is tied to the test process (it is killed when the test process
dies, even by SIGKILL) and is also ended explicitly when a session closes.
"""

import argparse
import contextlib
import ctypes
import os
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest

TITLE = "Orvane Basic Theme Tool"
PICKER_TITLE = "Select A Colour"
SAVE_TITLE = "Save As"
DEFAULT_NAME = "theme-mytheme.json"
WINDOW_SIZE = (600, 748)
SCREEN_SIZE = (1280, 1024)

LABEL_LEFT = 40
LABEL_HEIGHT = 20
SWATCH_LEFT, SWATCH_WIDTH, SWATCH_HEIGHT = 279, 281, 22
CANVAS = (20, 7, 560, 696)  # left, top, width, height

# The twenty rows, top to bottom: label top and width, swatch name and top, and the theme key
# the swatch's colour is written under.
ROWS = [
    # label top, label width, swatch, swatch top, theme key
    (27, 131, "RectangleIdents", 27, "textview-color1"),
    (61, 161, "RectangleKeywords", 59, "textview-color2"),
    (93, 153, "RectangleStrings", 93, "textview-color3"),
    (125, 153, "RectangleNumbers", 125, "textview-color4"),
    (157, 153, "RectangleComments", 157, "textview-color5"),
    (191, 139, "RectanglePreProcs", 191, "textview-color6"),
    (225, 100, "RectangleDefaultText", 225, "textview-color7"),
    (259, 161, "RectangleMainIDE", 259, "content"),
    (293, 161, "RectangleIDEBKG", 293, "clear"),
    (327, 186, "RectanglePanels", 327, "panel"),
    (361, 100, "RectangleGutter", 361, "gutter"),
    (395, 131, "RectangleBorders", 395, "knob"),
    (429, 100, "RectangleHover", 429, "hover"),
    (463, 161, "RectangleActive", 463, "active"),
    (497, 109, "RectangleTextDefault", 497, "text-default"),
    (531, 131, "RectangleTextHighlight", 531, "text-highlight"),
    (565, 109, "RectangleDisabled", 565, "text-disabled"),
    (599, 131, "RectangleTextBKG", 599, "text-background"),
    (633, 131, "RectangleCursor", 633, "textview-cursor"),
    (667, 139, "RectangleSelection", 667, "textview-selection"),
]
SWATCH_TOP = {swatch: top for _, _, swatch, top, _ in ROWS}
SWATCH_KEY = {swatch: key for _, _, swatch, _, key in ROWS}

BUTTONS = {"Export": (500, 715, 80, 22), "Cancel": (408, 715, 80, 22)}

WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def swatch_centre(swatch):
    return SWATCH_LEFT + SWATCH_WIDTH // 2, SWATCH_TOP[swatch] + SWATCH_HEIGHT // 2


def button_centre(caption):
    left, top, width, height = BUTTONS[caption]
    return left + width // 2, top + height // 2


def theme_file(colours):
    """The exact bytes of the theme file when colours maps theme keys to colour strings; a key
    that is missing stands for a swatch never picked."""
    v = lambda key: colours.get(key, "")
    value = lambda key: '        "%s":"%s",' % (key, v(key))
    lines = [
        "{",
        '    "extends":"quelt-default",',
        '    "colors":{',
        " ",
        value("content"), value("clear"), value("panel"), value("gutter"), value("knob"),
        value("hover"), value("active"),
        "",
        "",
        value("text-default"), value("text-highlight"), value("text-disabled"),
        value("text-background"),
        "",
        value("textview-cursor"), value("textview-selection"),
        "",
        '        "textview-color0":"#000000",',
        value("textview-color1"), value("textview-color2"), value("textview-color3"),
        value("textview-color4"), value("textview-color5"), value("textview-color6"),
        '        "textview-color7":"%s"' % v("textview-color7"),
        "    }",
        "}",
    ]
    assert len(lines) == 31
    return "".join(line + "\n" for line in lines).encode("ascii")


# ---------------------------------------------------------------------------------------------
# Waiting


class Timeout(AssertionError):
    pass


def wait_for(what, probe, timeout=15.0, interval=0.05):
    """Calls probe until it returns something truthy and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Timeout("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


# ---------------------------------------------------------------------------------------------
# Processes tied to the test


_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # Runs in the child between fork and exec: the kernel kills the child when the test dies.
    os.setsid()
    with contextlib.suppress(Exception):
        ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def _end(process, grace=5.0):
    """Ends a process that this module started (and its process group), by its id."""
    if process is None or process.poll() is not None:
        return
    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait(grace)


class Xvfb:
    """A private X server on a display number it picks itself (-displayfd)."""

    def __init__(self, workdir, size=SCREEN_SIZE):
        self.size = size
        self.log_path = os.path.join(workdir, "xvfb.log")
        read_end, write_end = os.pipe()
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % size,
                 "-nolisten", "tcp", "-noreset"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(write_end,),
                preexec_fn=_die_with_parent)
        os.close(write_end)
        try:
            number = b""
            deadline = time.monotonic() + 20
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise Timeout("Xvfb did not report its display")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise AssertionError("Xvfb ended at start-up: " + self._log())
                number += chunk
        except BaseException:
            self.close()
            raise
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()

    def _log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()[-2000:]

    def close(self):
        _end(self.process)


def program_env(display, home):
    """The environment the program runs in: this one, less anything that would pick a desktop's
    native dialogs or another platform, with a private home."""
    env = dict(os.environ)
    for name in ("XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "QT_QPA_PLATFORM",
                 "WAYLAND_DISPLAY", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID",
                 "KDE_FULL_SESSION", "QT_STYLE_OVERRIDE", "XAUTHORITY"):
        env.pop(name, None)
    if display is None:
        env.pop("DISPLAY", None)
    else:
        env["DISPLAY"] = display
    runtime = os.path.join(home, ".run")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_RUNTIME_DIR=runtime)
    return env


# ---------------------------------------------------------------------------------------------
# A minimal X11 protocol client


class X11:
    """Just enough of the X11 protocol for the tests: the window tree, map state, geometry,
    properties, client messages and reading the clipboard."""

    def __init__(self, display):
        number = display.split(":")[1].split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(10)
        self.sock.connect("/tmp/.X11-unix/X" + number)
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self._recv(8)
        extra = self._recv(struct.unpack_from("<H", head, 6)[0] * 4)
        if head[0] != 1:
            raise AssertionError("X server refused the connection: %r" % extra)
        self.id_base, self.id_mask = struct.unpack_from("<II", extra, 4)
        vendor_len, _, _, formats = struct.unpack_from("<HHBB", extra, 16)
        screen = 32 + (vendor_len + 3) // 4 * 4 + 8 * formats
        self.root = struct.unpack_from("<I", extra, screen)[0]
        self.screen_size = struct.unpack_from("<HH", extra, screen + 20)
        self.seq = 0
        self.next_id = 1
        self.events = []
        self.atoms = {}

    def close(self):
        self.sock.close()

    def _recv(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise AssertionError("X server closed the connection")
            data += chunk
        return data

    def _packet(self):
        data = self._recv(32)
        if data[0] == 1:
            data += self._recv(struct.unpack_from("<I", data, 4)[0] * 4)
        return data

    def _send(self, opcode, data_byte, body):
        body += b"\0" * (-len(body) % 4)
        self.sock.sendall(struct.pack("<BBH", opcode, data_byte, 1 + len(body) // 4) + body)
        self.seq = (self.seq + 1) & 0xFFFF
        return self.seq

    def _request(self, opcode, data_byte, body):
        seq = self._send(opcode, data_byte, body)
        while True:
            packet = self._packet()
            packet_seq = struct.unpack_from("<H", packet, 2)[0]
            if packet[0] == 0 and packet_seq == seq:
                raise XError(packet[1], opcode)
            if packet[0] == 1 and packet_seq == seq:
                return packet
            if packet[0] > 1:
                self.events.append(packet)

    def sync(self):
        self._request(43, 0, b"")  # GetInputFocus: every earlier request has been handled

    def atom(self, name):
        if name not in self.atoms:
            raw = name.encode()
            reply = self._request(16, 0, struct.pack("<HH", len(raw), 0) + raw)
            self.atoms[name] = struct.unpack_from("<I", reply, 8)[0]
        return self.atoms[name]

    def children(self, window=None):
        reply = self._request(15, 0, struct.pack("<I", window or self.root))
        count = struct.unpack_from("<H", reply, 16)[0]
        return list(struct.unpack_from("<%dI" % count, reply, 32))

    def is_mapped(self, window):
        try:
            reply = self._request(3, 0, struct.pack("<I", window))
        except XError:
            return False  # gone meanwhile
        return reply[26] == 2  # IsViewable

    def geometry(self, window):
        """(x, y, width, height) of the window, x and y on the screen."""
        reply = self._request(14, 0, struct.pack("<I", window))
        width, height = struct.unpack_from("<HH", reply, 16)
        reply = self._request(40, 0, struct.pack("<IIhh", window, self.root, 0, 0))
        x, y = struct.unpack_from("<hh", reply, 12)
        return x, y, width, height

    def property(self, window, name, type_name=None):
        """(type atom, format, bytes) of a property, or None when the window lacks it."""
        kind = self.atom(type_name) if type_name else 0
        try:
            reply = self._request(20, 0, struct.pack("<IIIII", window, self.atom(name), kind,
                                                     0, 1 << 20))
        except XError:
            return None
        fmt = reply[1]
        value_type, _, count = struct.unpack_from("<III", reply, 8)
        if value_type == 0:
            return None
        return value_type, fmt, reply[32:32 + count * (fmt // 8)]

    def cardinals(self, window, name):
        prop = self.property(window, name)
        if prop is None:
            return None
        _, fmt, data = prop
        assert fmt == 32, (name, fmt)
        return list(struct.unpack("<%dI" % (len(data) // 4), data))

    def title(self, window):
        prop = self.property(window, "_NET_WM_NAME") or self.property(window, "WM_NAME")
        return prop[2].decode("utf-8", "replace") if prop else None

    def top_levels(self):
        """[(window, title)] of the top-level windows that are shown, bottom to top."""
        found = []
        for window in self.children():
            if self.is_mapped(window):
                with contextlib.suppress(XError):
                    found.append((window, self.title(window)))
        return found

    def send_delete_window(self, window):
        """What a window manager sends when the user presses a window's close button."""
        data = struct.pack("<II12x", self.atom("WM_DELETE_WINDOW"), 0)
        event = struct.pack("<BBHII", 33, 32, 0, window, self.atom("WM_PROTOCOLS")) + data
        self._send(25, 0, struct.pack("<II", window, 0) + event)
        self.sync()

    def _new_id(self):
        rid = self.id_base | (self.next_id & self.id_mask)
        self.next_id += 1
        return rid

    def clipboard_text(self, timeout=10.0, selection="CLIPBOARD"):
        """The text the selection's owner gives as UTF8_STRING, or None."""
        requestor = self._new_id()
        # CreateWindow: InputOnly, 1x1, off screen, never mapped.
        self._send(1, 0, struct.pack("<IIhhHHHHII", requestor, self.root, -10, -10, 1, 1, 0, 2,
                                     0, 0))
        prop = self.atom("ORVANE_E2E_CLIP")
        self._send(24, 0, struct.pack("<IIIII", requestor, self.atom(selection),
                                      self.atom("UTF8_STRING"), prop, 0))
        deadline = time.monotonic() + timeout
        try:
            while True:
                for event in self.events:
                    if event[0] & 0x7F == 31 and struct.unpack_from("<I", event, 8)[0] == requestor:
                        self.events.remove(event)
                        if struct.unpack_from("<I", event, 20)[0] == 0:
                            return None
                        value = self.property(requestor, "ORVANE_E2E_CLIP")
                        return value[2].decode("utf-8", "replace") if value else None
                if time.monotonic() > deadline:
                    raise Timeout("no answer from the clipboard's owner")
                self.sock.settimeout(max(0.01, deadline - time.monotonic()))
                try:
                    packet = self._packet()
                except socket.timeout:
                    continue
                finally:
                    self.sock.settimeout(10)
                if packet[0] > 1:
                    self.events.append(packet)
        finally:
            self._send(4, 0, struct.pack("<I", requestor))  # DestroyWindow
            self.sync()


class XError(Exception):
    def __init__(self, code, opcode):
        super().__init__("X error %d on request %d" % (code, opcode))
        self.code = code


# ---------------------------------------------------------------------------------------------
# Screenshots


class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def px(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def region(self, left, top, width, height):
        """Every (x, y, pixel) of a rectangle."""
        for y in range(top, top + height):
            for x in range(left, left + width):
                yield x, y, self.px(x, y)

    def same_region(self, other, left, top, width, height):
        for y in range(top, top + height):
            a = (y * self.width + left) * 3
            if self.rgb[a:a + width * 3] != other.rgb[a:a + width * 3]:
                return False
        return True


def _parse_ppm(data):
    # Binary P6: magic, width, height, maxval (comments between), one blank, then the pixels.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace() or data[pos:pos + 1] == b"#":
            if data[pos:pos + 1] == b"#":  # a comment runs to the end of its line
                pos = data.index(b"\n", pos)
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise AssertionError("unexpected image header %r" % fields)
    width, height = int(fields[1]), int(fields[2])
    rgb = data[pos + 1:pos + 1 + width * height * 3]
    if len(rgb) != width * height * 3:
        raise AssertionError("short image")
    return Image(width, height, rgb)


def screenshot(display, window, png_path=None):
    """The window's pixels as they stand on the screen (xwd), optionally also saved as PNG."""
    env = dict(os.environ, DISPLAY=display)
    xwd = subprocess.run(["xwd", "-id", str(window), "-silent"], env=env, capture_output=True,
                         timeout=30, check=True).stdout
    if png_path:
        subprocess.run(["convert", "xwd:-", png_path], input=xwd, timeout=30, check=True)
    ppm = subprocess.run(["convert", "xwd:-", "-depth", "8", "ppm:-"], input=xwd,
                         capture_output=True, timeout=30, check=True).stdout
    return _parse_ppm(ppm)


# ---------------------------------------------------------------------------------------------
# One run of the program on a private X server


class Session:
    """A private Xvfb, an X client on it, a scratch directory (the program's working directory
    and home) and at most one running program at a time."""

    def __init__(self, binary, name="e2e"):
        self.binary = os.path.abspath(binary)
        self.dir = tempfile.mkdtemp(prefix="orvane-%s-" % name)
        self.home = os.path.join(self.dir, "home")
        self.work = os.path.join(self.dir, "work")
        os.makedirs(self.home)
        os.makedirs(self.work)
        self.app = None
        self.main = None
        self.xvfb = Xvfb(self.dir)
        try:
            self.x = X11(self.xvfb.display)
        except BaseException:
            self.xvfb.close()
            raise
        self.display = self.xvfb.display
        self.shots = 0

    def close(self, keep=False):
        self.stop_program()
        with contextlib.suppress(Exception):
            self.x.close()
        self.xvfb.close()
        if keep:
            sys.stderr.write("e2e: kept %s for inspection\n" % self.dir)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)

    # -- the program

    def start_program(self, *args):
        assert self.app is None or self.app.poll() is not None
        self.stdout_path = os.path.join(self.dir, "program.out")
        self.stderr_path = os.path.join(self.dir, "program.err")
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.app = subprocess.Popen([self.binary, *args], cwd=self.work,
                                        env=program_env(self.display, self.home),
                                        stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                        preexec_fn=_die_with_parent)
        self.main = self.wait_window(TITLE)
        self.settled_shot(predicate=painted)
        return self.main

    def stop_program(self):
        _end(self.app)

    def program_stderr(self):
        with open(self.stderr_path, errors="replace") as f:
            return f.read()

    def running(self):
        return self.app is not None and self.app.poll() is None

    def wait_exit(self, timeout=15.0):
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout("the program did not end within %.0f s" % timeout)

    # -- windows

    def windows_titled(self, title):
        return [w for w, t in self.x.top_levels() if t == title]

    def wait_window(self, title, timeout=30.0):
        """The one shown top-level window with this title, once it is shown."""
        def probe():
            if self.app is not None and self.app.poll() is not None:
                raise AssertionError("the program ended (status %s) before showing %r: %s"
                                     % (self.app.returncode, title, self.program_stderr()))
            found = self.windows_titled(title)
            return found[0] if len(found) == 1 else None
        return wait_for("a window titled %r" % title, probe, timeout)

    def wait_gone(self, window, timeout=15.0):
        wait_for("window 0x%x to close" % window, lambda: not self.x.is_mapped(window), timeout)

    def others(self):
        """The shown top-level windows other than the main window."""
        return [(w, t) for w, t in self.x.top_levels() if w != self.main]

    def assert_no_dialog(self, testcase, settle=1.0):
        """Waits a while and checks that nothing but the main window came up."""
        time.sleep(settle)
        self.x.sync()
        testcase.assertEqual(self.others(), [], "no window should have opened")

    # -- input

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.display),
                              timeout=30, capture_output=True)
        if done.returncode != 0:
            raise AssertionError("xdotool %s failed: %s" % (" ".join(args),
                                                            done.stderr.decode(errors="replace")))

    def click(self, window, x, y):
        # No --sync: it waits for a motion that never comes when the pointer is there already.
        # The server handles the move before the press, both coming from the one connection.
        self.xdotool("mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", str(window))

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    # -- pixels

    def shot(self, window=None):
        return screenshot(self.display, window or self.main)

    def settled_shot(self, window=None, predicate=None, timeout=15.0):
        """A screenshot taken once two in a row agree (and predicate, if given, holds)."""
        previous = [None]

        def probe():
            img = self.shot(window)
            ok = previous[0] is not None and img.rgb == previous[0].rgb
            previous[0] = img
            return img if ok and (predicate is None or predicate(img)) else None
        return wait_for("the window to settle", probe, timeout, interval=0.1)

    def save_shot(self, label, window=None):
        """Keeps a PNG of the window in the scratch directory (for a failure's report)."""
        self.shots += 1
        path = os.path.join(self.dir, "%02d-%s.png" % (self.shots, label))
        with contextlib.suppress(Exception):
            screenshot(self.display, window or self.main, path)
        return path

    # -- what a user does

    def open_picker(self, swatch, at=None):
        """Clicks the swatch (at its centre, or at a point given relative to its top-left)."""
        if at is None:
            x, y = swatch_centre(swatch)
        else:
            x, y = SWATCH_LEFT + at[0], SWATCH_TOP[swatch] + at[1]
        self.click(self.main, x, y)
        picker = self.wait_window(PICKER_TITLE)
        self.focus(picker)
        return picker

    def picker_html(self, picker):
        """The text of the picker's HTML field, through the clipboard."""
        self.key("alt+h", "ctrl+a", "ctrl+c")
        self.x.sync()
        return wait_for("the picker's HTML text on the clipboard",
                        lambda: self.x.clipboard_text(), timeout=10)

    def pick(self, swatch, html, at=None):
        """Clicks the swatch, types html into the picker's HTML field (unless None) and
        confirms; returns a screenshot of the window once repainted."""
        picker = self.open_picker(swatch, at)
        if html is not None:
            self.key("alt+h", "ctrl+a")
            self.type(html)
        self.key("Return")
        self.wait_gone(picker)
        return self.settled_shot(predicate=swatches_drawn)

    def dismiss_picker(self, swatch):
        """Clicks the swatch and dismisses the picker with Escape; returns a screenshot."""
        picker = self.open_picker(swatch)
        self.key("Escape")
        self.wait_gone(picker)
        return self.settled_shot(predicate=swatches_drawn)

    def message_text(self, box):
        """The main text of a message box, as a user gets it: a triple click on it selects it
        (to the PRIMARY selection)."""
        img = self.settled_shot(box)
        top_half = img.height // 2
        dark = [(x, y) for x, y, p in img.region(0, 0, img.width, top_half) if sum(p) < 300]
        columns = sorted({x for x, _ in dark})
        # The icon comes first; the text begins after the first gap.
        start = next((b for a, b in zip(columns, columns[1:]) if b - a > 4), columns[0])
        first_line = min(y for x, y in dark if start <= x < start + 8)
        before = self.x.clipboard_text(selection="PRIMARY")  # e.g. a path selected earlier
        self.xdotool("mousemove", "--window", str(box), str(start + 2), str(first_line + 3),
                     "click", "--repeat", "3", "--delay", "80", "1")
        self.x.sync()

        def probe():
            text = self.x.clipboard_text(selection="PRIMARY")
            return text if text and text != before else None
        return wait_for("the message's text as the selection", probe, timeout=10)

    def open_save_dialog(self, how="click"):
        if how == "click":
            self.click(self.main, *button_centre("Export"))
        else:
            self.focus(self.main)
            self.key(how)
        dialog = self.wait_window(SAVE_TITLE)
        self.focus(dialog)
        return dialog

    def save_as(self, path, how="click"):
        """Presses Export, types path into the file-name field and presses Return."""
        dialog = self.open_save_dialog(how)
        # The file-name field has the focus, the offered name selected.
        self.key("ctrl+a")
        self.type(path)
        self.key("Return")
        self.wait_gone(dialog)


def painted(img):
    """Whether the window has drawn itself: its background stands in two opposite corners."""
    corner = img.px(2, 2)
    return corner not in (BLACK, WHITE) and img.px(img.width - 3, img.height - 3) == corner


def swatch_ring(swatch):
    """The points of the swatch's outermost one-pixel ring."""
    left, top, w, h = SWATCH_LEFT, SWATCH_TOP[swatch], SWATCH_WIDTH, SWATCH_HEIGHT
    return ([(x, top) for x in range(left, left + w)]
            + [(x, top + h - 1) for x in range(left, left + w)]
            + [(left, y) for y in range(top + 1, top + h - 1)]
            + [(left + w - 1, y) for y in range(top + 1, top + h - 1)])


def swatches_drawn(img):
    """Whether every swatch shows as a swatch: a black ring round one colour. A dialog that
    has just closed leaves its pixels until the window has repainted the place it covered."""
    return all({img.px(x, y) for x, y in swatch_ring(s)} == {BLACK}
               and len(swatch_fill(img, s)) == 1 for s in SWATCH_TOP)


def swatch_fill(img, swatch):
    """The set of colours inside the swatch's border."""
    top = SWATCH_TOP[swatch]
    return {p for _, _, p in img.region(SWATCH_LEFT + 1, top + 1, SWATCH_WIDTH - 2,
                                        SWATCH_HEIGHT - 2)}


# ---------------------------------------------------------------------------------------------
# Running a test file


BINARY = None


class SessionTest(unittest.TestCase):
    """A test case with its own Session; the scratch directory is kept when the test fails."""

    name = "e2e"

    def setUp(self):
        self.session = Session(BINARY, self.name)
        self.addCleanup(self._close_session)

    def _failed(self):
        # Cleanups run while unittest counts the test as passing so far: ask the result.
        result = getattr(getattr(self, "_outcome", None), "result", None)
        problems = list(getattr(result, "failures", [])) + list(getattr(result, "errors", []))
        return any(test is self or getattr(test, "test_case", None) is self
                   for test, _ in problems)

    def _close_session(self):
        failed = self._failed()
        if failed:
            with contextlib.suppress(Exception):
                sys.stderr.write("e2e: the program's stderr:\n" + self.session.program_stderr())
            self.session.save_shot("at-failure")
            with contextlib.suppress(Exception):
                for w, t in self.session.x.top_levels():
                    sys.stderr.write("e2e: shown at failure: 0x%x %r\n" % (w, t))
                    if w != self.session.main:
                        self.session.save_shot("dialog", w)
        self.session.close(keep=failed)


def main():
    global BINARY
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True, help="the orvane-theme-tool executable")
    args, rest = parser.parse_known_args()
    BINARY = args.binary
    unittest.main(argv=[sys.argv[0], "-v", *rest])
