"""Exporting a theme as a user does: pick colours, press Export, choose a file in the save
dialog; and the ways out of that road (cancelling, a place that cannot be written)."""

import json
import os

import e2e_support as e


def wait_file(path):
    """The file's bytes once it is there. It appears whole: the program writes it aside and
    moves it into place as it closes it."""
    def probe():
        if os.path.exists(path):
            with open(path, "rb") as f:
                return f.read()
        return None
    return e.wait_for(path, probe)


def files_under(top):
    return sorted(os.path.relpath(os.path.join(d, f), top)
                  for d, _, names in os.walk(top) for f in names)


class ExportTest(e.SessionTest):
    name = "export"

    def setUp(self):
        super().setUp()
        self.session.start_program()

    def pick_all(self, picks):
        """Picks (swatch, colour) in order; returns the colour strings the theme should hold."""
        expected = {}
        for swatch, html in picks:
            self.session.pick(swatch, html)
            expected[e.SWATCH_KEY[swatch]] = html.upper()
        return expected

    def assert_theme(self, data, colours):
        self.assertEqual(data.decode("ascii"), e.theme_file(colours).decode("ascii"))
        parsed = json.loads(data, object_pairs_hook=lambda pairs: pairs)
        self.assertEqual([k for k, _ in parsed], ["extends", "colors"])
        self.assertEqual(parsed[0][1], "quelt-default")
        members = dict(parsed[1][1])
        self.assertEqual(len(parsed[1][1]), 21)
        self.assertEqual(members.pop("textview-color0"), "#000000")
        self.assertEqual(members, {key: colours.get(key, "") for key in e.SWATCH_KEY.values()})

    def test_export_writes_the_picked_colours_byte_for_byte(self):
        s = self.session
        # Rows whose creation order differs from the screen's (strings and numbers), the two
        # numbered colours whose order differs from the rows' (6 and 7), a swatch picked twice,
        # lower-case input, and a pick kept through a dismissed picker.
        expected = self.pick_all([
            ("RectangleKeywords", "#111111"), ("RectangleKeywords", "#a1b2c3"),
            ("RectangleStrings", "#12AB34"), ("RectangleNumbers", "#345678"),
            ("RectanglePreProcs", "#00FF00"), ("RectangleDefaultText", "#FF0000"),
            ("RectangleMainIDE", "#abcdef"), ("RectangleSelection", "#FEDCBA"),
            ("RectangleComments", "#0000FF"),
        ])
        s.dismiss_picker("RectangleComments")
        window_before = s.settled_shot(predicate=e.swatches_drawn)

        target = os.path.join(s.work, "themes", "mine.json")
        os.makedirs(os.path.dirname(target))
        s.save_as(target)
        self.assert_theme(wait_file(target), expected)
        self.assertEqual(os.listdir(os.path.dirname(target)), ["mine.json"])
        self.assertTrue(s.settled_shot().same_region(window_before, *e.CANVAS),
                        "the export changes no swatch")

    def test_return_presses_export_and_escape_presses_cancel(self):
        s = self.session
        for how in ("Escape", "click Cancel"):
            with self.subTest(how):
                if how == "Escape":
                    s.focus(s.main)
                    s.key("Escape")
                else:
                    s.click(s.main, *e.button_centre("Cancel"))
                s.assert_no_dialog(self)
                self.assertTrue(s.running(), "Cancel does not end the program")
                self.assertEqual(files_under(s.work), [])

        # Return opens the save dialog; a name without an extension is used as it is.
        plain = os.path.join(s.work, "plain-name")
        s.save_as(plain, how="Return")
        self.assert_theme(wait_file(plain), {})
        self.assertFalse(os.path.exists(plain + ".json"))

        # The next export offers the default name again; Return in the dialog takes it.
        dialog = s.open_save_dialog(how="Return")
        s.key("Return")
        s.wait_gone(dialog)
        offered = e.wait_for("a file named %s" % e.DEFAULT_NAME, lambda: [
            f for f in files_under(s.dir) if os.path.basename(f) == e.DEFAULT_NAME])
        self.assertEqual(len(offered), 1, offered)
        self.assert_theme(wait_file(os.path.join(s.dir, offered[0])), {})

    def test_cancelling_the_save_dialog_writes_nothing(self):
        s = self.session
        existing = os.path.join(s.work, e.DEFAULT_NAME)
        with open(existing, "wb") as f:
            f.write(b"left alone\n")
        os.utime(existing, (1_000_000_000, 1_000_000_000))
        self.pick_all([("RectangleIdents", "#12AB34")])

        dialog = s.open_save_dialog()
        s.key("Escape")
        s.wait_gone(dialog)
        s.assert_no_dialog(self)
        self.assertTrue(s.running())
        self.assertEqual(files_under(s.work), [e.DEFAULT_NAME])
        with open(existing, "rb") as f:
            self.assertEqual(f.read(), b"left alone\n")
        self.assertEqual(os.stat(existing).st_mtime, 1_000_000_000)

    def test_a_failed_export_is_reported_and_the_next_one_works(self):
        s = self.session
        expected = self.pick_all([("RectangleIdents", "#12AB34"), ("RectangleCursor", "#C0FFEE")])

        missing = os.path.join(s.work, "missing", "theme.json")
        s.save_as(missing)
        box = e.wait_for("a message", lambda: s.others())
        self.assertEqual(len(box), 1, box)
        box = box[0][0]
        self.assertIn(missing, s.message_text(box), "the message names the file")
        s.focus(box)
        s.key("Return")
        s.wait_gone(box)
        self.assertTrue(s.running())
        self.assertEqual(s.others(), [])
        self.assertFalse(os.path.exists(os.path.dirname(missing)))

        good = os.path.join(s.work, "good.json")
        s.save_as(good)
        self.assert_theme(wait_file(good), expected)

        s.x.send_delete_window(s.main)
        self.assertEqual(s.wait_exit(), 0, "a reported failure does not change the exit status")


if __name__ == "__main__":
    e.main()
