"""Clicking swatches and picking colours in the real colour picker."""

import e2e_support as e


def rgb(html):
    return tuple(int(html[i:i + 2], 16) for i in (1, 3, 5))


def assert_others_unchanged(test, before, after, changed):
    for other in e.SWATCH_TOP:
        if other != changed:
            test.assertTrue(after.same_region(before, e.SWATCH_LEFT, e.SWATCH_TOP[other] - 1,
                                              e.SWATCH_WIDTH, e.SWATCH_HEIGHT + 2),
                            "%s changed when %s was picked" % (other, changed))


class SwatchTest(e.SessionTest):
    name = "swatches"

    def setUp(self):
        super().setUp()
        self.session.start_program()

    def test_a_click_opens_the_picker_and_the_colour_fills_only_that_swatch(self):
        # (swatch, what is typed in the HTML field or None to confirm untouched, where it is
        # clicked relative to its top-left or None for its centre, the fill expected)
        cases = [
            ("RectangleNumbers", "#12AB34", None, (0x12, 0xAB, 0x34)),
            ("RectangleStrings", "#fedcba", (1, 1), (0xFE, 0xDC, 0xBA)),  # lower case
            ("RectangleSelection", "#000001", (e.SWATCH_WIDTH - 2, e.SWATCH_HEIGHT - 2),
             (0, 0, 1)),
            ("RectangleHover", None, None, e.BLACK),  # the picker starts at black
            ("RectangleNumbers", "#C0FFEE", None, (0xC0, 0xFF, 0xEE)),  # a second pick
        ]
        before = self.session.shot()
        for swatch, typed, at, fill in cases:
            with self.subTest(swatch=swatch, typed=typed):
                after = self.session.pick(swatch, typed, at)
                self.assertEqual(e.swatch_fill(after, swatch), {fill})
                self.assertEqual({after.px(x, y) for x, y in e.swatch_ring(swatch)}, {e.BLACK},
                                 "the border stays black")
                assert_others_unchanged(self, before, after, swatch)
                before = after

    def test_dismissing_the_picker_keeps_the_swatch_as_it_was(self):
        s = self.session
        white = s.dismiss_picker("RectangleGutter")
        self.assertEqual(e.swatch_fill(white, "RectangleGutter"), {e.WHITE}, "never picked")

        picked = s.pick("RectangleGutter", "#12AB34")
        self.assertEqual(e.swatch_fill(picked, "RectangleGutter"), {rgb("#12AB34")})

        picker = s.open_picker("RectangleGutter")
        self.assertEqual(s.picker_html(picker).upper(), "#000000",
                         "the picker starts at black, not at the swatch's colour")
        s.key("Escape")
        s.wait_gone(picker)
        after = s.settled_shot(predicate=e.swatches_drawn)
        self.assertEqual(e.swatch_fill(after, "RectangleGutter"), {rgb("#12AB34")})
        self.assertTrue(after.same_region(picked, *e.CANVAS),
                        "every row looks as before the picker opened")


if __name__ == "__main__":
    e.main()
