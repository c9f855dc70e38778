// Pressing a swatch picks its colour with the real colour picker.
#include <QTest>

#include "tests/support/Swatches.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/UiFixture.h"
#include "ui/ControlTable.h"

namespace {

using Swatches = MainWindowTest;

// Compares contents through QByteArray, since comparing two char pointers would only compare
// addresses. The press test uses the result directly as a list index, so each field named in
// kSwatchRows has to be found among the twenty.
int FieldIndex(const char* name) {
    for (int i = 0; i < 20; ++i)
        if (QByteArray(kColourStringFields[i].name) == name) return i;
    return -1;
}

TEST_F(Swatches, APressPicksTheColourOfThatSwatchAloneAndStartsAtBlack) {
    QStringList expected(20, QString());
    int row = 0;
    for (const SwatchRow& r : kSwatchRows) {
        // A different colour for each row: row 0 gives #10A0C3, row 1 #119FC3. A string stored in
        // the wrong field can therefore not match by chance.
        const QColor colour = QColor::fromRgb(0x10 + row, 0xA0 - row, 0xC3);
        QString title;
        QColor start;
        AnswerColourPicker(colour, &title, &start);
        auto* swatch = Named<Rectangle>(r.swatch);
        // Where the press falls within the swatch does not matter.
        QTest::mousePress(swatch->View(), Qt::LeftButton, {}, QPoint(1 + row * 13, 1 + row % 20));
        QTest::mouseRelease(swatch->View(), Qt::LeftButton);
        EXPECT_EQ(title, "Select A Colour");
        EXPECT_EQ(start, QColor(Qt::black));
        // QColor::name writes lower-case digits such as #10a0c3, while the window stores upper
        // case.
        expected[FieldIndex(r.field)] = colour.name().toUpper();
        // Compares all twenty strings after every press, so writing to a second field, or losing
        // an earlier colour, fails at the swatch that caused it.
        EXPECT_EQ(ColourStrings(), expected) << r.swatch;
        // rgb() carries the alpha in its top byte. The mask turns 0xFF10A0C3 into 0x10A0C3, the
        // form Color takes.
        EXPECT_EQ(swatch->FillColor(), Color(colour.rgb() & 0xFFFFFF));
        // Reads a pixel from the middle of the 281 by 22 swatch, clear of its border, to show that
        // the new fill was really painted.
        EXPECT_EQ(QColor(swatch->View()->grab().toImage().pixel(140, 11)), colour);
        ++row;
    }
    // The other swatches kept the colours they had.
    EXPECT_EQ(Named<Rectangle>("RectangleIdents")->FillColor(), Color::FromRGB(0x10, 0xA0, 0xC3));
}

TEST_F(Swatches, APressReplacesTheColourAndDismissingThePickerKeepsIt) {
    auto* swatch = Named<Rectangle>("RectangleNumbers");
    AnswerColourPicker(QColor(0xAB, 0xCD, 0xEF));
    EXPECT_FALSE(swatch->RaiseMouseDown(5, 5));
    EXPECT_EQ(window->pNumberColorString, "#ABCDEF");

    QColor start;
    AnswerColourPicker(QColor(0x01, 0x02, 0x03), nullptr, &start);
    EXPECT_FALSE(swatch->RaiseMouseDown(5, 5));
    EXPECT_EQ(start, QColor(Qt::black));  // not the swatch's colour
    EXPECT_EQ(window->pNumberColorString, "#010203");

    // An invalid QColor stands for a dismissed picker. The next step confirms black, so the two
    // together show that black is not taken for a cancel.
    AnswerColourPicker(QColor());  // dismissed
    EXPECT_FALSE(swatch->RaiseMouseDown(5, 5));
    EXPECT_EQ(window->pNumberColorString, "#010203");
    EXPECT_EQ(swatch->FillColor(), Color(0x010203));

    AnswerColourPicker(QColor(Qt::black));  // black, confirmed
    EXPECT_FALSE(swatch->RaiseMouseDown(5, 5));
    EXPECT_EQ(window->pNumberColorString, "#000000");
    EXPECT_EQ(swatch->FillColor(), kBlack);
}

TEST_F(Swatches, TheSameColourGivesTheSameStringEverywhere) {
    for (const char* s : {"RectangleHover", "RectangleActive"}) {
        AnswerColourPicker(QColor(0x0A, 0x0B, 0x0C));
        Named<Rectangle>(s)->RaiseMouseDown(0, 0);
    }
    EXPECT_EQ(window->HoverColorString, "#0A0B0C");
    EXPECT_EQ(window->ActiveColorString, window->HoverColorString);
}

TEST_F(Swatches, AHandlerWithoutASwatchStoresTheStringThenRaises) {
    AnswerColourPicker(QColor(0x11, 0x22, 0x33));
    // The null swatch raises only after the string is stored, which fixes the order inside the
    // handler: first the string, then the fill colour.
    EXPECT_THROW(window->RectangleGutter_MouseDown(nullptr, 0, 0), NilObjectException);
    EXPECT_EQ(window->RectGutterColorString, "#112233");
}

// A window whose handler answers True, to see the answer come back unchanged.
class AnsweringWindow : public Window {
    Q_OBJECT
  public:
    // Answers True only for x equal to 1, so both answers can be seen passing through. Q_INVOKABLE
    // makes the method visible to indexOfMethod.
    Q_INVOKABLE bool Pressed(Rectangle*, qint32 x, qint32) { return x == 1; }
};

TEST_F(Swatches, TheHandlersAnswerReachesThePlatformAndAGoneWindowRaises) {
    auto* other = new AnsweringWindow;
    // The signature has to be spelled as moc records it, qint32 included, or indexOfMethod gives
    // -1. The delegate is given the address of this local entry, which therefore has to outlive
    // the calls below.
    OperationEntry op{
        "Pressed", "Pressed(Rectangle*,qint32,qint32)", &AnsweringWindow::staticMetaObject,
        AnsweringWindow::staticMetaObject.indexOfMethod("Pressed(Rectangle*,qint32,qint32)")};
    Control* swatch = Named<Control>("RectangleIdents");
    auto d = RuntimeCreateDelegate(AsRoutine(&RectangleMouseDownInvoker), &op, other, "x", 1);
    RuntimeAddEventHandler(swatch, 15, AsRoutine(&RectangleMouseDownStub), d);
    EXPECT_TRUE(RectangleMouseDownStub(swatch, 1, 0));
    EXPECT_FALSE(RectangleMouseDownStub(swatch, 2, 0));

    delete other;  // the delegate's window is gone
    EXPECT_THROW(RectangleMouseDownInvoker(d.get(), swatch, 1, 0), NilObjectException);
    QString shown;
    AnswerMessageBox(&shown);  // through the real event path it is shown, not thrown
    EXPECT_FALSE(static_cast<Rectangle*>(swatch)->RaiseMouseDown(1, 0));
    EXPECT_FALSE(shown.isEmpty());
}

}  // namespace

#include "SwatchTest.moc"
