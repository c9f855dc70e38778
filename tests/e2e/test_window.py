"""The main window on a real X server: its frame as a window manager sees it, what it draws when
it first appears, and closing it."""

import e2e_support as e

# _MOTIF_WM_HINTS: flags, functions, decorations (then input mode and status).
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1 << 0, 1 << 1
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 1, 1 << 3, 1 << 4, 1 << 5
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 1 << 5, 1 << 6
# WM_SIZE_HINTS flags.
P_MIN_SIZE, P_MAX_SIZE = 1 << 4, 1 << 5


def motif_set(bits, all_bit):
    """The bits that a Motif mask grants: with the ALL bit set the others are taken away."""
    return (0x7FFFFFFF & ~bits) if bits & all_bit else bits


class WindowFrameTest(e.SessionTest):
    name = "window"

    def assert_frame(self, window):
        x = self.session.x
        self.assertEqual(x.top_levels(), [(window, e.TITLE)],
                         "exactly one window is shown, the main window")
        self.assertEqual(x.cardinals(window, "_NET_WM_PID"), [self.session.app.pid])

        left, top, width, height = x.geometry(window)
        self.assertEqual((width, height), e.WINDOW_SIZE, "content size")
        screen_w, screen_h = x.screen_size
        self.assertLessEqual(abs(left - (screen_w - width) / 2), 1, "centred across")
        self.assertLessEqual(abs(top - (screen_h - height) / 2), 1, "centred down")

        hints = x.cardinals(window, "WM_NORMAL_HINTS")
        self.assertIsNotNone(hints, "WM_NORMAL_HINTS is set")
        self.assertEqual(hints[0] & (P_MIN_SIZE | P_MAX_SIZE), P_MIN_SIZE | P_MAX_SIZE)
        self.assertEqual(hints[5:7], list(e.WINDOW_SIZE), "minimum size")
        self.assertEqual(hints[7:9], list(e.WINDOW_SIZE), "maximum size")

        motif = x.cardinals(window, "_MOTIF_WM_HINTS")
        self.assertIsNotNone(motif, "_MOTIF_WM_HINTS is set")
        flags, functions, decorations = motif[:3]
        self.assertTrue(flags & MWM_HINTS_FUNCTIONS, "the window states its functions")
        granted = motif_set(functions, MWM_FUNC_ALL)
        self.assertTrue(granted & MWM_FUNC_CLOSE, "can be closed")
        self.assertTrue(granted & MWM_FUNC_MINIMIZE, "can be minimised")
        self.assertFalse(granted & MWM_FUNC_MAXIMIZE, "cannot be maximised")
        if flags & MWM_HINTS_DECORATIONS:
            shown = motif_set(decorations, MWM_DECOR_ALL)
            self.assertTrue(shown & MWM_DECOR_MINIMIZE, "has a minimise button")
            self.assertFalse(shown & MWM_DECOR_MAXIMIZE, "has no maximise button")

    def test_one_fixed_size_centred_window_with_close_and_minimise_only(self):
        self.assert_frame(self.session.start_program())

    def test_platform_arguments_do_not_reach_the_toolkit(self):
        # Were "-platform offscreen" obeyed, no window would appear on the X display.
        window = self.session.start_program("-platform", "offscreen", "--anything")
        self.assert_frame(window)

    def test_closing_the_window_ends_the_program_with_status_0(self):
        window = self.session.start_program()
        self.session.x.send_delete_window(window)
        self.assertEqual(self.session.wait_exit(), 0)
        self.assertEqual(self.session.x.top_levels(), [])
        self.assertNotIn("unhandled exception", self.session.program_stderr())


class FirstPaintTest(e.SessionTest):
    """One screenshot of the window as it first appears, checked region by region."""

    name = "paint"

    def setUp(self):
        super().setUp()
        self.session.start_program()
        self.img = self.session.settled_shot()
        self.bg = self.img.px(2, 2)  # the window's own background, outside every control
        self.assertNotIn(self.bg, (e.WHITE, e.BLACK))

    def is_ink(self, p):
        return p != self.bg

    def test_every_swatch_is_white_with_a_one_pixel_black_border(self):
        img, w, h = self.img, e.SWATCH_WIDTH, e.SWATCH_HEIGHT
        for _, _, swatch, top, _ in e.ROWS:
            with self.subTest(swatch=swatch):
                left = e.SWATCH_LEFT
                self.assertEqual({img.px(x, y) for x, y in e.swatch_ring(swatch)}, {e.BLACK},
                                 "border")
                self.assertEqual(e.swatch_fill(img, swatch), {e.WHITE}, "inside")
                outside = ([(x, top - 1) for x in range(left - 1, left + w + 1)]
                           + [(x, top + h) for x in range(left - 1, left + w + 1)]
                           + [(left - 1, y) for y in range(top, top + h)]
                           + [(left + w, y) for y in range(top, top + h)])
                self.assertEqual({img.px(x, y) for x, y in outside}, {self.bg},
                                 "nothing drawn around the swatch: it is exactly %dx%d" % (w, h))

    def test_label_text_is_dark_and_stays_inside_each_label(self):
        labels = [(e.LABEL_LEFT, top, width, e.LABEL_HEIGHT) for top, width, _, _, _ in e.ROWS]

        def inside_a_label(x, y):
            return any(l <= x < l + w and t <= y < t + h for l, t, w, h in labels)

        # Left of the swatches, inside the canvas: ink only within the labels' rectangles.
        c_left, c_top, _, c_height = e.CANVAS
        stray = [(x, y) for x, y, p in self.img.region(c_left, c_top, e.SWATCH_LEFT - c_left,
                                                        c_height)
                 if self.is_ink(p) and not inside_a_label(x, y)]
        self.assertEqual(stray[:5], [], "pixels drawn outside every label")

        for left, top, width, height in labels:
            with self.subTest(label_top=top):
                ink = [(x, p) for x, _, p in self.img.region(left, top, width, height)
                       if self.is_ink(p)]
                self.assertTrue(ink, "the label shows text")
                self.assertLess(min(sum(p) for _, p in ink), 3 * 80, "the text is dark")
                for _, p in ink:  # dark text anti-aliased onto the background: no colour
                    self.assertTrue(all(c <= b for c, b in zip(p, self.bg)), p)
                self.assertLess(max(x for x, _ in ink), left + width - 1,
                                "the text ends before the label's right edge (not cut off)")

    def test_the_two_buttons_stand_at_their_places_below_the_canvas(self):
        buttons = e.BUTTONS.values()
        below = e.CANVAS[1] + e.CANVAS[3]
        stray = [(x, y) for x, y, p in self.img.region(0, below, e.WINDOW_SIZE[0],
                                                        e.WINDOW_SIZE[1] - below)
                 if self.is_ink(p)
                 and not any(l <= x < l + w and t <= y < t + h for l, t, w, h in buttons)]
        self.assertEqual(stray[:5], [], "pixels drawn below the canvas outside the buttons")
        for caption, (left, top, width, height) in e.BUTTONS.items():
            with self.subTest(button=caption):
                # A frame along the button's edges and a caption in its middle.
                edges = [self.img.px(left + width // 2, top), self.img.px(left, top + height // 2),
                         self.img.px(left + width // 2, top + height - 1)]
                self.assertTrue(all(self.is_ink(p) for p in edges), edges)
                caption_ink = [p for _, _, p in self.img.region(left + 10, top + 5, width - 20,
                                                                 height - 10)
                               if sum(p) < 3 * 80]
                self.assertGreater(len(caption_ink), 10, "dark caption text")


if __name__ == "__main__":
    e.main()
