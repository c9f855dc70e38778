/*
 * Holds the layout of the main window as data and turns it into settings blocks. Each table row
 * gives a control's name, kind, position, tab index, parent and text; encoding a row adds the
 * settings that controls of its kind share. The blocks are built on first request and kept, so
 * later requests return the same bytes. Callers address a control by its row number, which ties
 * the order of the table to the code that creates the controls. The window's own settings form a
 * separate block.
 */
#include "ui/ControlTable.h"

#include "framework/controls/Controls.h"
#include "framework/controls/SettingsBlock.h"

namespace {
using K = ControlKind;
// The lowest qint32 value. It is written as a subtraction because 2147483648 does not fit an int,
// so negating that literal would not give an int.
constexpr qint32 kNoIndex = -2147483647 - 1;

// Starts a block with the settings written for every kind and returns the writer, so that Encode
// can go on appending to it. All controls are locked to the left and top edges only, and so keep
// their position and size.
SettingsBlockWriter Common(const ControlEntry& c) {
    SettingsBlockWriter w;
    w.String("Name", QString::fromLatin1(c.name))
        .Int32("Index", kNoIndex)
        .Int32("Left", c.left)
        .Int32("Top", c.top)
        .Int32("Width", c.width)
        .Int32("Height", c.height)
        .Boolean("LockLeft", true)
        .Boolean("LockTop", true)
        .Boolean("LockRight", false)
        .Boolean("LockBottom", false);
    return w;
}

// Appends to the caller's writer the font settings shared by labels and buttons. Canvas and
// rectangle blocks do not contain them.
void TextStyle(SettingsBlockWriter& w) {
    w.String("TextFont", QStringLiteral("System"))
        .Single("TextSize", 0.0f)
        .Byte("TextUnit", 0)
        .Boolean("Bold", false)
        .Boolean("Italic", false)
        .Boolean("Underline", false);
}

// Builds one block in three parts: the common settings, those of the kind, and the parent. What
// differs between two controls of the same kind comes from the row; everything else is a constant
// here, so changing a constant changes all controls of that kind.
QByteArray Encode(const ControlEntry& c) {
    SettingsBlockWriter w = Common(c);
    // The text of a row is null for canvases and rectangles. Only the label and button cases read
    // it, so a row of those two kinds should carry one.
    switch (c.kind) {
        case K::Canvas:
            // Takes nothing from the row but the tab index. The canvas is transparent and accepts
            // neither focus nor tabs, while it serves as the parent of the labels and swatches.
            w.Int32("TabPanelIndex", 0)
                .Int32("TabIndex", c.tabIndex)
                .Boolean("TabStop", true)
                .Boolean("Visible", true)
                .String("HelpTag", QString())
                .Boolean("AutoDeactivate", true)
                .Boolean("Enabled", true)
                .Boolean("UseFocusRing", true)
                .Boolean("AcceptFocus", false)
                .Boolean("AcceptTabs", false)
                .Boolean("DoubleBuffer", false)
                .Boolean("EraseBackground", true)
                .Boolean("Transparent", true);
            break;
        case K::Label:
            // The row's text becomes the label's caption, read as UTF-8. All labels are black,
            // single-line and not selectable, whatever colour they describe.
            w.Int32("TabPanelIndex", 0)
                .Int32("TabIndex", c.tabIndex)
                .Boolean("TabStop", true)
                .String("Text", QString::fromUtf8(c.text))
                .Int32("TextAlign", 0)
                .ColorValue("TextColor", kBlack)
                .Boolean("Multiline", false)
                .Boolean("Enabled", true)
                .Boolean("Visible", true)
                .Boolean("Selectable", false)
                .String("HelpTag", QString())
                .Boolean("AutoDeactivate", true)
                .Boolean("Transparent", false);
            // Called between two groups of label settings, so the font settings stand before
            // DataSource and DataField in the chain of calls.
            TextStyle(w);
            w.String("DataSource", QString()).String("DataField", QString());
            break;
        case K::Rectangle:
            // Every swatch starts white with a black border one pixel wide. The fill is only a
            // starting value and is not copied to the window's colour strings, which are empty
            // until a colour is picked.
            w.Int32("TabIndex", c.tabIndex)
                .Int32("TabPanelIndex", 0)
                .Boolean("Visible", true)
                .String("HelpTag", QString())
                .Boolean("AutoDeactivate", true)
                .Boolean("Enabled", true)
                .ColorValue("FillColor", kWhite)
                .Int32("BorderWidth", 1)
                .ColorValue("TopLeftColor", kBlack)
                .ColorValue("BottomRightColor", kBlack)
                .Boolean("Transparent", false);
            break;
        case K::PushButton:
            // Default and Cancel come from the last two columns of the row: PBExport has true and
            // false, PushButton2 has false and true. These are the only rows where either is set.
            w.Int32("TabPanelIndex", 0)
                .Int32("TabIndex", c.tabIndex)
                .Boolean("TabStop", true)
                .String("Caption", QString::fromUtf8(c.text))
                .Boolean("Default", c.isDefault)
                .Boolean("Cancel", c.isCancel)
                .Boolean("Enabled", true)
                .Boolean("Visible", true)
                .String("HelpTag", QString())
                .Boolean("AutoDeactivate", true)
                .Int32("ButtonStyle", 0)
                .Boolean("Transparent", false);
            TextStyle(w);
            break;
    }
    // Names the parent rather than pointing to it. The rows inside the canvas say "Canvas1"; the
    // canvas itself and the two buttons have an empty name. Canvas1 is row 0, ahead of all the
    // rows that refer to it.
    w.String("InitialParent", QString::fromLatin1(c.initialParent));
    return w.Bytes();
}
}  // namespace

// clang-format off
const std::array<ControlEntry, kControlCount> kControlTable = {{
    {"Canvas1",                K::Canvas,    20,   7, 560, 696,  1, "",        nullptr, false, false},
    {"LabelIdentColor",        K::Label,     40,  27, 131,  20,  0, "Canvas1", "Int Float String Double", false, false},
    {"LabelKeyWords",          K::Label,     40,  61, 161,  20,  1, "Canvas1", "For Next If EndIf While Wend ", false, false},
    {"LabelStringColor",       K::Label,     40,  93, 153,  20,  2, "Canvas1", "\"Hello, I am a String Value\"", false, false},
    {"LabelNumberColor",       K::Label,     40, 125, 153,  20,  3, "Canvas1", "10 100 50.56 17 8008135", false, false},
    {"LabelCommentColor",      K::Label,     40, 157, 153,  20,  4, "Canvas1", "'I am a comment", false, false},
    {"LabelPreProcColor",      K::Label,     40, 191, 139,  20,  5, "Canvas1", "Pre-Processor Directives", false, false},
    {"LabelDefaultColor",      K::Label,     40, 225, 100,  20,  6, "Canvas1", "Default Text Color", false, false},
    {"LabelContentColor",      K::Label,     40, 259, 161,  20,  7, "Canvas1", "Main IDE Background Color", false, false},
    {"RectangleIdents",        K::Rectangle, 279,  27, 281, 22,  8, "Canvas1", nullptr, false, false},
    {"RectangleKeywords",      K::Rectangle, 279,  59, 281, 22,  9, "Canvas1", nullptr, false, false},
    {"RectangleNumbers",       K::Rectangle, 279, 125, 281, 22, 10, "Canvas1", nullptr, false, false},
    {"RectangleStrings",       K::Rectangle, 279,  93, 281, 22, 11, "Canvas1", nullptr, false, false},
    {"RectangleComments",      K::Rectangle, 279, 157, 281, 22, 12, "Canvas1", nullptr, false, false},
    {"RectanglePreProcs",      K::Rectangle, 279, 191, 281, 22, 13, "Canvas1", nullptr, false, false},
    {"RectangleDefaultText",   K::Rectangle, 279, 225, 281, 22, 14, "Canvas1", nullptr, false, false},
    {"RectanglePanels",        K::Rectangle, 279, 327, 281, 22, 15, "Canvas1", nullptr, false, false},
    {"RectangleMainIDE",       K::Rectangle, 279, 259, 281, 22, 16, "Canvas1", nullptr, false, false},
    {"RectangleIDEBKG",        K::Rectangle, 279, 293, 281, 22, 17, "Canvas1", nullptr, false, false},
    {"RectangleGutter",        K::Rectangle, 279, 361, 281, 22, 18, "Canvas1", nullptr, false, false},
    {"RectangleBorders",       K::Rectangle, 279, 395, 281, 22, 19, "Canvas1", nullptr, false, false},
    {"RectangleHover",         K::Rectangle, 279, 429, 281, 22, 20, "Canvas1", nullptr, false, false},
    {"RectangleActive",        K::Rectangle, 279, 463, 281, 22, 21, "Canvas1", nullptr, false, false},
    {"RectangleTextDefault",   K::Rectangle, 279, 497, 281, 22, 22, "Canvas1", nullptr, false, false},
    {"RectangleTextHighlight", K::Rectangle, 279, 531, 281, 22, 23, "Canvas1", nullptr, false, false},
    {"RectangleDisabled",      K::Rectangle, 279, 565, 281, 22, 24, "Canvas1", nullptr, false, false},
    {"RectangleTextBKG",       K::Rectangle, 279, 599, 281, 22, 25, "Canvas1", nullptr, false, false},
    {"Label1",                 K::Label,     40, 293, 161,  20, 26, "Canvas1", "IDE Clear Background Color", false, false},
    {"Label2",                 K::Label,     40, 327, 186,  20, 27, "Canvas1", "Right-click Panel and menu Color", false, false},
    {"Label3",                 K::Label,     40, 361, 100,  20, 28, "Canvas1", "Gutter Color", false, false},
    {"Label4",                 K::Label,     40, 395, 131,  20, 29, "Canvas1", "Knob and Border color", false, false},
    {"Label5",                 K::Label,     40, 429, 100,  20, 30, "Canvas1", "Hover Color", false, false},
    {"Label6",                 K::Label,     40, 463, 161,  20, 31, "Canvas1", "Active Panel and Menu Color", false, false},
    {"Label7",                 K::Label,     40, 497, 109,  20, 32, "Canvas1", "Text Default Color", false, false},
    {"Label8",                 K::Label,     40, 531, 131,  20, 33, "Canvas1", "Text Highlight Color", false, false},
    {"Label9",                 K::Label,     40, 565, 109,  20, 34, "Canvas1", "Text Disabled Color", false, false},
    {"Label10",                K::Label,     40, 599, 131,  20, 35, "Canvas1", "Text Background Color", false, false},
    {"RectangleCursor",        K::Rectangle, 279, 633, 281, 22, 36, "Canvas1", nullptr, false, false},
    {"RectangleSelection",     K::Rectangle, 279, 667, 281, 22, 37, "Canvas1", nullptr, false, false},
    {"Label11",                K::Label,     40, 633, 131,  20, 38, "Canvas1", "TextView Cursor Color", false, false},
    {"Label12",                K::Label,     40, 667, 139,  20, 39, "Canvas1", "TextView Selection Color", false, false},
    {"PBExport",               K::PushButton, 500, 715, 80, 22,  2, "",        "Export", true, false},
    {"PushButton2",            K::PushButton, 408, 715, 80, 22,  3, "",        "Cancel", false, true},
}};
// clang-format on

const ClassRecord* ControlClass(ControlKind kind) {
    // Has no default case, so a compiler can warn when a new kind is added without a class here.
    switch (kind) {
        case K::Canvas:
            return Canvas::__Lookup();
        case K::Label:
            return Label::__Lookup();
        case K::Rectangle:
            return Rectangle::__Lookup();
        case K::PushButton:
            return PushButton::__Lookup();
    }
    // Reached only by a value that is none of the four enumerators.
    return nullptr;
}

const QByteArray& ControlBlock(int index) {
    // Encoded once, from the table; constant from then on.
    static const std::array<QByteArray, kControlCount> blocks = [] {
        // Runs on the first call only and encodes all the rows together. C++ initialises a local
        // static once even when several threads arrive at the same time.
        std::array<QByteArray, kControlCount> out;
        // Block i belongs to row i: index 0 is Canvas1 and index 42 is PushButton2. Moving a row
        // therefore renumbers the blocks of the rows it passes.
        for (int i = 0; i < kControlCount; ++i) out[i] = Encode(kControlTable[i]);
        return out;
    }();
    // at() throws std::out_of_range for an index past the end. A negative index is caught as well,
    // since the conversion makes it a very large number: -1 becomes the largest size_t. The
    // reference stays valid after the call because the array is static.
    return blocks.at(std::size_t(index));
}

const QByteArray& WindowBlock() {
    // The chain ends in Bytes(), so what is kept is the finished block and not the writer. Width
    // and height are the 600 by 748 in which the control positions are laid out: the buttons end
    // at 715 + 22 = 737, and the canvas at 20 + 560 = 580 across.
    static const QByteArray block = SettingsBlockWriter()
                                        .Int32("Width", 600)
                                        .Int32("Height", 748)
                                        .Int32("MinWidth", 64)
                                        .Int32("MinHeight", 64)
                                        .Int32("MaxWidth", 32000)
                                        .Int32("MaxHeight", 32000)
                                        .Int32("Frame", 0)
                                        .String("Title", QStringLiteral("Orvane Basic Theme Tool"))
                                        .Boolean("CloseButton", true)
                                        .Boolean("Resizeable", false)
                                        .Boolean("MaximizeButton", false)
                                        .Boolean("MinimizeButton", true)
                                        .Boolean("FullScreenButton", false)
                                        .Boolean("Composite", false)
                                        .Int32("MacProcID", 0)
                                        .Int32("Placement", 2)
                                        .Boolean("Visible", true)
                                        .Boolean("LiveResize", true)
                                        .Boolean("FullScreen", false)
                                        .Boolean("HasBackColor", false)
                                        .ColorValue("BackColor", kWhite)
                                        .Boolean("MenuBarVisible", true)
                                        .Bytes();
    // Every call returns a reference to the same static block, so the caller need not copy it to
    // keep it.
    return block;
}
