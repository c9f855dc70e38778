"""Takes the picture of the window for the documentation: the real program on a private X
server, with a few colours picked through its colour picker as a user would."""

import argparse
import os
import sys

import e2e_support as e

# A dark theme, part way through being made: the rows not listed stay unpicked (white).
PICKS = [
    ("RectangleIdents", "#F8F8F2"),
    ("RectangleKeywords", "#FF79C6"),
    ("RectangleStrings", "#F1FA8C"),
    ("RectangleNumbers", "#BD93F9"),
    ("RectangleComments", "#6272A4"),
    ("RectanglePreProcs", "#50FA7B"),
    ("RectangleMainIDE", "#282A36"),
    ("RectangleIDEBKG", "#1E1F29"),
    ("RectanglePanels", "#44475A"),
    ("RectangleHover", "#8BE9FD"),
    ("RectangleCursor", "#FFB86C"),
    ("RectangleSelection", "#44475A"),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    session = e.Session(args.binary, "screenshot")
    ok = False
    try:
        session.start_program()
        for swatch, colour in PICKS:
            shot = session.pick(swatch, colour)
            fill = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
            if e.swatch_fill(shot, swatch) != {fill}:
                raise SystemExit("screenshot: %s did not take %s" % (swatch, colour))
        # Park the pointer off the window so that nothing shows a hover state.
        session.xdotool("mousemove", "0", "0")
        session.settled_shot(predicate=e.swatches_drawn)
        os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
        e.screenshot(session.display, session.main, args.output)
        ok = True
    finally:
        session.close(keep=not ok)
    print("screenshot: wrote %s" % args.output)


if __name__ == "__main__":
    sys.exit(main())
