/*
 * A compile-time table of name pairs that lets a test walk the swatches in one loop, reaching the
 * control by the first name and checking the resulting string by the second.
 */
#pragma once
// Each swatch of the main window, top to bottom, with the colour string it writes.

struct SwatchRow {
    // Both names are plain text, so renaming a control or a field elsewhere still compiles, and
    // this table has to be changed by hand to match.
    const char* swatch;
    const char* field;
};

inline constexpr SwatchRow kSwatchRows[] = {
    {"RectangleIdents", "pIdentColorString"},
    {"RectangleKeywords", "pKeywordColorString"},
    {"RectangleStrings", "pStringColorString"},
    {"RectangleNumbers", "pNumberColorString"},
    {"RectangleComments", "pCommentColorString"},
    {"RectanglePreProcs", "pPreProcColorString"},
    {"RectangleDefaultText", "pDefaultColorString"},
    {"RectangleMainIDE", "pContentColorString"},
    {"RectangleIDEBKG", "RectClearColorString"},
    {"RectanglePanels", "RectPanelMenuColorString"},
    {"RectangleGutter", "RectGutterColorString"},
    {"RectangleBorders", "RectKnobBorderColorString"},
    {"RectangleHover", "HoverColorString"},
    {"RectangleActive", "ActiveColorString"},
    {"RectangleTextDefault", "TextDefaultColorString"},
    {"RectangleTextHighlight", "TextHighlightColorString"},
    {"RectangleDisabled", "TextDisabledColorString"},
    {"RectangleTextBKG", "TextBackgroundColorString"},
    {"RectangleCursor", "TextViewCursorColorString"},
    {"RectangleSelection", "TextViewSelectionColorString"},
};
