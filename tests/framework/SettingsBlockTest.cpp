// The settings-block reader, on real framework objects.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "framework/controls/Controls.h"
#include "framework/controls/SettingsBlock.h"
#include "framework/controls/Window.h"
#include "framework/runtime/Exceptions.h"

namespace {

// Builds settings blocks byte by byte, applies them to a live window and label, and checks the
// resulting fields and widgets. A block is a run of entries, each a key, one blank and a value
// whose length follows from the property's type: four bytes for integers, colours and singles, one
// for booleans and units, and a four-byte count followed by that many bytes for text. Nothing
// separates one entry from the next, so a wrong length would shift all that follows. Malformed
// blocks run through one parameterised test, and the last test checks the writer against the same
// layout.
QByteArray Bytes(std::initializer_list<QByteArray> parts) {
    QByteArray b;
    for (const QByteArray& p : parts) b += p;
    return b;
}
// Lowest byte first, whatever the machine's own order: 0x00123456 becomes 56 34 12 00. The first
// byte is made a QByteArray so that each plus appends a byte; between plain chars it would add
// numbers.
QByteArray I32(quint32 v) {
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF) + char((v >> 16) & 0xFF) +
           char((v >> 24) & 0xFF);
}

// Applies block from a buffer of exactly its size, so that a read past its end is caught by the
// address sanitizer.
void Apply(Object* o, const QByteArray& block) {
    // A QByteArray keeps a zero byte after its data, so reading one byte too far in block itself
    // could go unnoticed.
    std::unique_ptr<char[]> exact(new char[std::size_t(block.size())]);
    std::memcpy(exact.get(), block.constData(), std::size_t(block.size()));
    RuntimeMassPropertySetter(o, exact.get(), block.size());
}

class SettingsBlockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = static_cast<Window*>(RuntimeNewObject(Window::__Lookup()));
        window->Constructor();
        label = static_cast<Label*>(window->__New(Label::__Lookup()));
        label->Constructor();
        // The name L is what an InitialParent entry uses to refer to this label.
        window->_AddControl("L", label);
    }
    void TearDown() override { RuntimeDestroyObject(window); }
    Window* window = nullptr;
    Label* label = nullptr;
};

TEST_F(SettingsBlockTest, ReadsEveryTypeWhateverBytesItsValuesHold) {
    // Values that begin with a blank or hold zero bytes are data, and keys match without regard
    // to case.
    const QByteArray block =
        Bytes({"TabIndex ", I32(32),        // 20 00 00 00
               "Index ", I32(0x80000000u),  // 00 00 00 80
               "Multiline ", QByteArray(1, '\1'), "Text ", I32(5), QByteArray("a \0b ", 5),
               "HelpTag ", I32(0),                                           // empty text
               "TextColor ", I32(0x00123456), "TextSize ", I32(0x41400000),  // 12.0f
               "TextUnit ", QByteArray(1, '\2'), "Bold ", QByteArray(1, '\0')});
    Apply(label, block);
    EXPECT_EQ(label->m_TabIndex, 32);
    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an
    // int literal.
    EXPECT_EQ(label->m_Index, qint32(-2147483647 - 1));
    EXPECT_TRUE(label->m_MultiLine);
    // The length is passed because the text holds a zero byte, where a plain C string would end.
    EXPECT_EQ(label->m_Text, QString::fromUtf8("a \0b ", 5));
    EXPECT_TRUE(label->m_HelpTag.isEmpty());
    EXPECT_EQ(label->m_TextColor, Color(0x123456));
    EXPECT_FLOAT_EQ(label->m_TextSize, 12.0f);
    EXPECT_EQ(label->m_TextUnit, FontUnits::Point);

    // Reads the block without applying it, to look at the entries themselves.
    const auto entries =
        RuntimeReadSettingsBlock(label->metaObject(), block.constData(), block.size());
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[2].key, "Multiline");
    // The entry keeps the key as the block spells it, beside the property's declared name.
    EXPECT_EQ(entries[2].property, "MultiLine");
    // An offset is where the entry's key begins: "TabIndex " takes 9 bytes and its value 4, so the
    // next entry is at 13.
    EXPECT_EQ(entries[1].offset, 13);
}

TEST_F(SettingsBlockTest, WindowKeysResolveToTheirProperties) {
    Apply(window,
          Bytes({"MacProcID ", I32(7), "Title ", I32(3), "Abc", "Visible ", QByteArray(1, '\0')}));
    EXPECT_EQ(window->m_MacProcId, 7);
    EXPECT_EQ(window->m_Title, "Abc");
    // Setting a property also reaches the Qt widget, not just the field.
    EXPECT_EQ(window->View()->windowTitle(), "Abc");
    EXPECT_FALSE(window->View()->isVisible());
}

TEST_F(SettingsBlockTest, EntriesApplyInTheOrderTheyStand) {
    Apply(label, Bytes({"Text ", I32(1), "x", "TEXT ", I32(1), "y"}));
    // Both keys name the same property, since case is ignored, and the later entry wins.
    EXPECT_EQ(label->m_Text, "y");
}

struct BadBlock {
    const char* name;
    QByteArray block;
    const char* key;
    // Where the faulty entry begins, not where reading it stopped.
    qsizetype offset;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in BadBlock's namespace;
// failures then print the case's name instead of raw bytes.
void PrintTo(const BadBlock& c, std::ostream* os) { *os << c.name; }

class BadSettingsBlock : public SettingsBlockTest,
                         public ::testing::WithParamInterface<BadBlock> {};

TEST_P(BadSettingsBlock, RaisesAnExceptionNamingTheKeyAndOffset) {
    const BadBlock& c = GetParam();
    try {
        Apply(label, c.block);
        FAIL() << "no exception";
    } catch (const SettingsBlockException& e) {
        EXPECT_EQ(e.Key(), QString::fromLatin1(c.key));
        EXPECT_EQ(e.Offset(), c.offset);
        EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.key))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QString::number(c.offset)));
    }
}

// A good "Left " entry of 5 + 4 bytes puts the faulty one at offset 9, which shows that offsets
// count from the start of the block. objectName is a real Qt property, yet it is refused like an
// unknown key. The count 0xFFFFFFFF would be -1 if read as signed, so it covers both a negative
// and an oversized length.
INSTANTIATE_TEST_SUITE_P(
    Reader, BadSettingsBlock,
    ::testing::Values(
        BadBlock{"UnknownKey", Bytes({"Left ", I32(1), "Colour ", I32(0)}), "Colour", 9},
        BadBlock{"InheritedNameOfQObject", Bytes({"objectName ", I32(0)}), "objectName", 0},
        BadBlock{"NoBlankAfterKey", Bytes({"Left ", I32(1), "Top"}), "Top", 9},
        BadBlock{"Int32PastEnd", Bytes({"Left ", QByteArray(3, '\0')}), "Left", 0},
        BadBlock{"BooleanPastEnd", Bytes({"Left ", I32(1), "Bold "}), "Bold", 9},
        BadBlock{"TextCountPastEnd", Bytes({"Text ", I32(2), "a"}), "Text", 0},
        BadBlock{"HugeTextCount", Bytes({"Text ", I32(0xFFFFFFFFu), "abc"}), "Text", 0},
        BadBlock{"TextCountCut", Bytes({"Text ", QByteArray(2, '\0')}), "Text", 0},
        BadBlock{"EmptyKey", Bytes({" ", I32(0)}), "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsBlockTest, WhatWasAppliedBeforeABadEntryStays) {
    EXPECT_THROW(Apply(label, Bytes({"Text ", I32(2), "ok", "Nope ", I32(0)})),
                 SettingsBlockException);
    // There is no rollback: the Text entry ahead of the unknown key keeps its effect.
    EXPECT_EQ(label->m_Text, "ok");
}

TEST_F(SettingsBlockTest, AControlCannotBePutInsideOneItHolds) {
    auto* canvas = static_cast<Canvas*>(window->__New(Canvas::__Lookup()));
    canvas->Constructor();
    window->_AddControl("C", canvas);
    Apply(label, Bytes({"InitialParent ", I32(1), "C"}));
    // InitialParent moves the label's widget out of the window's view and into the canvas.
    EXPECT_EQ(label->View()->parentWidget(), canvas->View());
    // The label now sits inside the canvas, so this would close a loop of parents; the next line
    // tries the shortest loop, a control inside itself.
    EXPECT_THROW(Apply(canvas, Bytes({"InitialParent ", I32(1), "L"})), RuntimeException);
    EXPECT_THROW(Apply(canvas, Bytes({"InitialParent ", I32(1), "C"})), RuntimeException);
    EXPECT_EQ(canvas->View()->parentWidget(), window->View());
}

TEST_F(SettingsBlockTest, PlacesOfAnySizeStayWithinWhatAWidgetHolds) {
    Apply(label, Bytes({"Left ", I32(0x80000000u), "Width ", I32(0x7FFFFFFF), "Height ",
                        I32(0x80000000u)}));
    const QRect r = label->View()->geometry();
    // 0x80000000 is the lowest signed value. Left is held at the negative widget limit and Width
    // at the positive one, while a negative Height becomes 0.
    EXPECT_EQ(r.left(), -QWIDGETSIZE_MAX);
    EXPECT_EQ(r.width(), QWIDGETSIZE_MAX);
    EXPECT_EQ(r.height(), 0);
}

TEST(SettingsBlockWriter, EncodesEachTypeLittleEndian) {
    const QByteArray b = SettingsBlockWriter()
                             .Int32("Width", 600)
                             .Boolean("B", true)
                             .ColorValue("C", kWhite)
                             .Single("S", 0.0f)
                             .Byte("U", 0)
                             .String("T", "ab")
                             .Bytes();
    // 600 is 0x258, hence 58 02 00 00, and white, 0x00FFFFFF, ends in its zero byte. Literals with
    // zero bytes need an explicit length, or they would be cut at the first one.
    EXPECT_EQ(b, Bytes({"Width ", QByteArray("\x58\x02\x00\x00", 4), "B \x01", "C ",
                        QByteArray("\xFF\xFF\xFF\x00", 4), "S ", QByteArray(4, '\0'), "U ",
                        QByteArray(1, '\0'), "T ", QByteArray("\x02\x00\x00\x00", 4), "ab"}));
}

}  // namespace
