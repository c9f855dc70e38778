// The 44 settings blocks, byte for byte, and what they decode to.
#include <gtest/gtest.h>

#include "framework/controls/Controls.h"
#include "framework/controls/SettingsBlock.h"
#include "framework/controls/Window.h"
#include "ui/ControlTable.h"

namespace {

// Encoders written apart from the program's, from the block format itself.
QByteArray K(const char* key) { return QByteArray(key) + ' '; }
// Four bytes, lowest first: 600 is 0x0258 and becomes 58 02 00 00. Going through the unsigned type
// makes the shifts well defined for negative values too.
QByteArray I(const char* key, qint32 v) {
    const quint32 u = quint32(v);
    return K(key) + char(u & 0xFF) + char((u >> 8) & 0xFF) + char((u >> 16) & 0xFF) + char(u >> 24);
}
QByteArray B(const char* key, bool v) { return K(key) + char(v ? 1 : 0); }
// A string is its length in bytes as a four-byte integer, then the bytes with no terminator.
// "Canvas1" is 07 00 00 00 and seven characters; an empty string is four zero bytes and nothing
// more.
QByteArray S(const char* key, const QByteArray& text) { return I(key, qint32(text.size())) + text; }
// The length is given because the last byte is zero; measured as a C string, this would be only
// three bytes long.
const QByteArray kWhiteBytes("\xFF\xFF\xFF\x00", 4);
const QByteArray kBlackBytes(4, '\0');

QByteArray Prefix(const char* name, qint32 l, qint32 t, qint32 w, qint32 h) {
    // The smallest 32-bit integer is written as a subtraction because 2147483648 by itself does
    // not fit an int. It encodes as 00 00 00 80.
    return S("Name", name) + I("Index", -2147483647 - 1) + I("Left", l) + I("Top", t) +
           I("Width", w) + I("Height", h) + B("LockLeft", true) + B("LockTop", true) +
           B("LockRight", false) + B("LockBottom", false);
}
// TextSize and TextUnit are spelled as raw zero bytes, four and one of them, so the widths are
// fixed here and not by an encoder.
QByteArray TextStyle() {
    return S("TextFont", "System") + K("TextSize") + QByteArray(4, '\0') + K("TextUnit") +
           QByteArray(1, '\0') + B("Bold", false) + B("Italic", false) + B("Underline", false);
}

// Returns -1 for an unknown name, which is not a valid index, so callers must pass a name the
// table holds.
int IndexOf(const char* name) {
    for (int i = 0; i < kControlCount; ++i)
        if (QByteArray(kControlTable[i].name) == name) return i;
    return -1;
}

TEST(Blocks, TheWindowsBlockIsByteForByteItsFrame) {
    const QByteArray expected =
        I("Width", 600) + I("Height", 748) + I("MinWidth", 64) + I("MinHeight", 64) +
        I("MaxWidth", 32000) + I("MaxHeight", 32000) + I("Frame", 0) +
        S("Title", "Orvane Basic Theme Tool") + B("CloseButton", true) + B("Resizeable", false) +
        B("MaximizeButton", false) + B("MinimizeButton", true) + B("FullScreenButton", false) +
        B("Composite", false) + I("MacProcID", 0) + I("Placement", 2) + B("Visible", true) +
        B("LiveResize", true) + B("FullScreen", false) + B("HasBackColor", false) + K("BackColor") +
        kWhiteBytes + B("MenuBarVisible", true);
    EXPECT_EQ(WindowBlock(), expected);
    // Literal bytes check the encoders above as well as the block: "Width " takes six bytes and
    // 600 takes four, hence the explicit 10.
    EXPECT_TRUE(
        WindowBlock().startsWith(QByteArray("\x57\x69\x64\x74\x68\x20\x58\x02\x00\x00", 10)));
    // 32000 is 0x7D00, so its first byte is zero. The explicit length of 13, nine for the key and
    // four for the value, carries the comparison past it.
    EXPECT_TRUE(WindowBlock().contains(QByteArray("MaxWidth \x00\x7D\x00\x00", 13)));

    // The block carries no type marks, only keys and values of differing widths, so the reader is
    // also given the class's meta-object.
    const auto entries = RuntimeReadSettingsBlock(&Window::staticMetaObject,
                                                  WindowBlock().constData(), WindowBlock().size());
    // Stops the test here on a wrong count, before the fixed positions below are read.
    ASSERT_EQ(entries.size(), 22u);
    EXPECT_EQ(entries[14].key, "MacProcID");
    // The block spells the key with a capital D and the class spells its property without it; an
    // entry keeps both spellings.
    EXPECT_EQ(entries[14].property, "MacProcId");
    EXPECT_EQ(entries[7].value.toString(), "Orvane Basic Theme Tool");
}

struct BlockCase {
    const char* name;
    QByteArray expected;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class OneBlockPerClass : public ::testing::TestWithParam<BlockCase> {};

TEST_P(OneBlockPerClass, IsByteForByteAsDesigned) {
    EXPECT_EQ(ControlBlock(IndexOf(GetParam().name)), GetParam().expected);
}

// One control of each kind, since the order of the fields belongs to the class: a Rectangle writes
// TabIndex before TabPanelIndex, while the other three write them the other way round.
INSTANTIATE_TEST_SUITE_P(
    Blocks, OneBlockPerClass,
    ::testing::Values(
        BlockCase{"Canvas1",
                  Prefix("Canvas1", 20, 7, 560, 696) + I("TabPanelIndex", 0) + I("TabIndex", 1) +
                      B("TabStop", true) + B("Visible", true) + S("HelpTag", "") +
                      B("AutoDeactivate", true) + B("Enabled", true) + B("UseFocusRing", true) +
                      B("AcceptFocus", false) + B("AcceptTabs", false) + B("DoubleBuffer", false) +
                      B("EraseBackground", true) + B("Transparent", true) + S("InitialParent", "")},
        BlockCase{"Label7",
                  Prefix("Label7", 40, 497, 109, 20) + I("TabPanelIndex", 0) + I("TabIndex", 32) +
                      B("TabStop", true) + S("Text", "Text Default Color") + I("TextAlign", 0) +
                      K("TextColor") + kBlackBytes + B("Multiline", false) + B("Enabled", true) +
                      B("Visible", true) + B("Selectable", false) + S("HelpTag", "") +
                      B("AutoDeactivate", true) + B("Transparent", false) + TextStyle() +
                      S("DataSource", "") + S("DataField", "") + S("InitialParent", "Canvas1")},
        BlockCase{"RectangleNumbers",
                  Prefix("RectangleNumbers", 279, 125, 281, 22) + I("TabIndex", 10) +
                      I("TabPanelIndex", 0) + B("Visible", true) + S("HelpTag", "") +
                      B("AutoDeactivate", true) + B("Enabled", true) + K("FillColor") +
                      kWhiteBytes + I("BorderWidth", 1) + K("TopLeftColor") + kBlackBytes +
                      K("BottomRightColor") + kBlackBytes + B("Transparent", false) +
                      S("InitialParent", "Canvas1")},
        BlockCase{"PBExport", Prefix("PBExport", 500, 715, 80, 22) + I("TabPanelIndex", 0) +
                                  I("TabIndex", 2) + B("TabStop", true) + S("Caption", "Export") +
                                  B("Default", true) + B("Cancel", false) + B("Enabled", true) +
                                  B("Visible", true) + S("HelpTag", "") +
                                  B("AutoDeactivate", true) + I("ButtonStyle", 0) +
                                  B("Transparent", false) + TextStyle() + S("InitialParent", "")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Blocks, EveryControlBlockDecodesAgainstItsClass) {
    // Indexed by the numeric value of ControlKind, so the rows must stay in the order of that
    // enum. Each count is the ten fields of Prefix plus the class's own: 14 for Canvas, 22 for
    // Label, 12 for Rectangle and 19 for PushButton.
    const struct {
        ControlKind kind;
        const QMetaObject* meta;
        std::size_t entries;
    } kinds[] = {{ControlKind::Canvas, &Canvas::staticMetaObject, 24},
                 {ControlKind::Label, &Label::staticMetaObject, 32},
                 {ControlKind::Rectangle, &Rectangle::staticMetaObject, 22},
                 {ControlKind::PushButton, &PushButton::staticMetaObject, 29}};
    for (int i = 0; i < kControlCount; ++i) {
        const ControlEntry& c = kControlTable[i];
        const auto& k = kinds[int(c.kind)];
        const QByteArray& block = ControlBlock(i);
        const auto entries = RuntimeReadSettingsBlock(k.meta, block.constData(), block.size());
        // An assertion rather than an expectation, because front() and back() below need a block
        // that decoded to something.
        ASSERT_EQ(entries.size(), k.entries) << c.name;
        EXPECT_EQ(entries.front().key, "Name");
        EXPECT_EQ(entries.front().value.toString(), c.name);
        EXPECT_EQ(entries.back().key, "InitialParent");
        EXPECT_TRUE(block.contains(QByteArray("Index \x00\x00\x00\x80", 10))) << c.name;
    }
    // A value that begins with the separator's own byte.
    EXPECT_TRUE(
        ControlBlock(IndexOf("Label7")).contains(QByteArray("TabIndex \x20\x00\x00\x00", 13)));
}

TEST(Blocks, LabelTextsKeepEveryCharacter) {
    auto text = [](const char* name) {
        return QString::fromUtf8(kControlTable[IndexOf(name)].text);
    };
    EXPECT_EQ(text("LabelKeyWords"), "For Next If EndIf While Wend ");
    // The 29 includes the space after Wend, which trimming would remove.
    EXPECT_EQ(text("LabelKeyWords").size(), 29);
    EXPECT_EQ(text("LabelStringColor"), "\"Hello, I am a String Value\"");
    // The 28 includes the two quotation marks, which are part of the text shown.
    EXPECT_EQ(text("LabelStringColor").size(), 28);
    EXPECT_EQ(text("LabelCommentColor"), "'I am a comment");
    EXPECT_EQ(text("Label2"), "Right-click Panel and menu Color");
    EXPECT_EQ(text("Label4"), "Knob and Border color");
}

TEST(Blocks, TabIndicesInTheCanvasRunZeroToThirtyNineInCreationOrder) {
    int next = 0;
    QList<int> onWindow;
    for (const ControlEntry& c : kControlTable) {
        if (QByteArray(c.initialParent) == "Canvas1") {
            // The counter moves only for children of the canvas, so a gap, a repeat or a change of
            // order fails at the control where it begins.
            EXPECT_EQ(c.tabIndex, next++) << c.name;
        } else {
            onWindow.push_back(c.tabIndex);
        }
    }
    EXPECT_EQ(next, 40);
    // The canvas itself and the two buttons sit directly on the window and have their own
    // numbering. With the 40 above they make up the 43 controls.
    EXPECT_EQ(onWindow, (QList<int>{1, 2, 3}));
}

}  // namespace
