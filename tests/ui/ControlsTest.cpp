// The 43 controls: made in order, placed, drawn, bound, and reached by their accessors.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/TestSupport.h"
#include "tests/ui/UiFixture.h"
#include "ui/ControlTable.h"

namespace {

using Controls = MainWindowTest;

TEST_F(Controls, AreMadeInTableOrderUnderTheirNamesAndClasses) {
    const auto& made = window->Controls();
    // Stops the test on a wrong count, since the loop below indexes this list by table position.
    ASSERT_EQ(made.size(), 43u);
    for (int i = 0; i < kControlCount; ++i) {
        const ControlEntry& e = kControlTable[i];
        EXPECT_EQ(made[i]->Name(), e.name);
        EXPECT_EQ(made[i]->ClassOf(), ControlClass(e.kind)) << e.name;
        // The lookup by name must give the very object in the creation list, not an equal one.
        EXPECT_EQ(window->_ControlByName(e.name), made[i]);
    }
    EXPECT_EQ(made.front()->Name(), "Canvas1");
}

TEST_F(Controls, SitAtTheirWindowCoordinatesInsideTheCanvas) {
    QWidget* canvas = Named("Canvas1")->View();
    for (const ControlEntry& e : kControlTable) {
        QWidget* v = Named(e.name)->View();
        // The table holds window coordinates, but a Qt child is placed relative to its parent, so
        // the position is mapped back first. Label7 is at (40, 497) in the window and Canvas1 at
        // (20, 7), which puts the label at (20, 490) inside the canvas.
        EXPECT_EQ(QRect(v->mapTo(window->View(), QPoint(0, 0)), v->size()),
                  QRect(e.left, e.top, e.width, e.height))
            << e.name;
        EXPECT_EQ(v->parentWidget(),
                  QByteArray(e.initialParent) == "Canvas1" ? canvas : window->View())
            << e.name;
        EXPECT_TRUE(v->isVisible()) << e.name;
    }
}

TEST_F(Controls, LabelsShowTheirWholeTextInBlack) {
    for (const ControlEntry& e : kControlTable) {
        if (e.kind != ControlKind::Label) continue;
        auto* label = qobject_cast<QLabel*>(Named(e.name)->View());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << e.name;
        // Measured with the font the label really has, so a font wider than the table allows for
        // fails here instead of cutting text off on screen.
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, e.width) << e.name << " needs " << needed;
        // The swatches begin at x = 279. Label7, for example, ends at 40 + 109 = 149.
        EXPECT_LT(e.left + e.width, 279) << e.name;  // clear of the swatches
    }
}

TEST_F(Controls, SwatchesStartWhiteWithABlackBorderOfOne) {
    for (const ControlEntry& e : kControlTable) {
        if (e.kind != ControlKind::Rectangle) continue;
        const QImage img = Named(e.name)->View()->grab().toImage();
        // The pixel positions below rest on this size: with 281 by 22 the last pixel is (280, 21),
        // and a border of one leaves (1, 1) to (279, 20) as the inside.
        ASSERT_EQ(img.size(), QSize(281, 22));
        // Two opposite corners and the middle of each of the four sides.
        for (QPoint p : {QPoint(0, 0), QPoint(140, 0), QPoint(0, 11), QPoint(280, 21),
                         QPoint(280, 11), QPoint(140, 21)})
            EXPECT_EQ(QColor(img.pixel(p)), QColor(Qt::black))
                << e.name << " at " << p.x() << "," << p.y();
        for (QPoint p : {QPoint(1, 1), QPoint(140, 11), QPoint(279, 20)})
            EXPECT_EQ(QColor(img.pixel(p)), QColor(Qt::white)) << e.name;
    }
}

TEST_F(Controls, TheButtonsAreCaptionedAndOnlyExportIsDefault) {
    auto* exportButton = qobject_cast<QPushButton*>(Named("PBExport")->View());
    auto* cancelButton = qobject_cast<QPushButton*>(Named("PushButton2")->View());
    EXPECT_EQ(exportButton->text(), "Export");
    EXPECT_EQ(cancelButton->text(), "Cancel");
    EXPECT_TRUE(exportButton->isDefault());
    EXPECT_FALSE(cancelButton->isDefault());
}

TEST_F(Controls, TwentyOneBindingsEachToTheHandlerOfItsOwnName) {
    int bindings = 0;
    for (const ControlEntry& e : kControlTable) {
        Control* c = Named<Control>(e.name);
        // The twenty swatches and the Export button are bound. The canvas, the labels and
        // PushButton2 must have no binding at all.
        const bool bound = e.kind == ControlKind::Rectangle || QByteArray(e.name) == "PBExport";
        // Must stop the test on a mismatch, because front() below needs a binding to exist.
        ASSERT_EQ(c->Bindings().size(), bound ? 1u : 0u) << e.name;
        if (!bound) continue;
        ++bindings;
        const Control::Binding& b = c->Bindings().front();
        // Both kinds bind the same event number, so the signature and the stub are what tell a
        // swatch from the button.
        EXPECT_EQ(b.event, 15);
        EXPECT_EQ(b.delegate->target.data(), window);
        EXPECT_EQ(b.delegate->flags, 1);
        if (e.kind == ControlKind::Rectangle) {
            EXPECT_EQ(b.delegate->handler->name, QByteArray(e.name) + "_MouseDown");
            EXPECT_EQ(b.delegate->signature, "( Rectangle, Integer, Integer ) as Boolean");
            // All swatches share one stub, and the handler's name is what differs between them.
            EXPECT_EQ(b.stub, AsRoutine(&RectangleMouseDownStub));
        } else {
            EXPECT_EQ(b.delegate->handler->name, "PBExport_Action");
            EXPECT_EQ(b.delegate->signature, "( PushButton )");
            EXPECT_EQ(b.stub, AsRoutine(&PushButtonActionStub));
        }
    }
    EXPECT_EQ(bindings, 21);
}

TEST_F(Controls, EachAccessorReturnsTheRegisteredObjectAsItsClass) {
    int accessors = 0;
    for (const ControlEntry& e : kControlTable) {
        // Goes through the lookup table and the meta-object instead of calling the accessor
        // directly, so one loop can cover every control.
        const OperationEntry* op = MainWindow::__Lookup()->FindOperation(e.name);
        ASSERT_NE(op, nullptr) << e.name;
        const QMetaMethod m = op->meta->method(op->methodIndex);
        EXPECT_EQ(QByteArray(m.typeName()), QByteArray(ControlClass(e.kind)->name) + "*");
        Object* got = nullptr;
        // invoke compares the type name of the return slot with the method's own, so the slot is
        // labelled with that name although the variable is declared as Object*.
        ASSERT_TRUE(
            m.invoke(window, Qt::DirectConnection, QGenericReturnArgument(m.typeName(), &got)));
        EXPECT_EQ(got, window->_ControlByName(e.name)) << e.name;
        ++accessors;
    }
    EXPECT_EQ(accessors, 43);
    EXPECT_EQ(window->RectangleIdents(), window->RectangleIdents());
    EXPECT_EQ(window->LabelKeyWords()->Name(), "LabelKeyWords");
    EXPECT_EQ(window->_ControlByName("LabelKeywords"), nullptr);  // names match exactly
    // Without a window the helper throws before any lookup can succeed; with a window but a label
    // under the requested name, the cast to Rectangle is what throws.
    EXPECT_THROW(MainWindow::ControlNamed<Rectangle>(nullptr, "RectangleIdents"),
                 NilObjectException);
    EXPECT_THROW(MainWindow::ControlNamed<Rectangle>(window, "LabelIdentColor"),
                 IllegalCastException);
}

TEST_F(Controls, ReturnPressesExportAndEscapePressesCancelWhichRunsNothing) {
    QString offered;
    // Armed before the key press, which does not return while the save dialog is open. The offered
    // name is recorded even though the dialog is then cancelled.
    AnswerSaveDialog(QString(), &offered);  // cancel it
    QTest::keyClick(window->View(), Qt::Key_Return);
    Pump(20);
    EXPECT_EQ(offered, "theme-mytheme.json");

    int programSteps = 0;
    RuntimeSetTraceHook([&](const QByteArray& step, Object*) {
        // Adds one for a step that would open the colour picker or the save dialog, so zero at the
        // end means that no click or key got that far.
        programSteps += step == "SelectColor" || step.startsWith("GetSaveFolderItem");
    });
    QTest::keyClick(window->View(), Qt::Key_Escape);
    QTest::mouseClick(Named("PushButton2")->View(), Qt::LeftButton);
    for (const char* quiet : {"Canvas1", "LabelIdentColor", "Label2", "Label12"})
        QTest::mouseClick(Named(quiet)->View(), Qt::LeftButton, {}, QPoint(3, 3));
    Pump(20);
    EXPECT_EQ(programSteps, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Twenty empty strings: the cancelled export and the quiet clicks have not set a colour.
    EXPECT_EQ(ColourStrings(), QStringList(20, QString()));
}

TEST_F(Controls, AFailureAmongTheFirstThirtyLeavesTheRestUnmade) {
    // The fixture's window is complete, so it is destroyed first to let the constructor run again
    // under the hook.
    RuntimeDestroyObject(window);
    window = nullptr;
    RuntimeSetTraceHook([](const QByteArray& step, Object*) {
        // Throwing from the trace hook breaks off construction at exactly this control.
        if (step == "_AddControl Label2") throw RuntimeException("injected");
    });
    EXPECT_THROW(MainWindow_MainWindow(), RuntimeException);
    RuntimeSetTraceHook(nullptr);
    // The half-made window is still found by its name after the exception. The checks below rely
    // on getting that one, since a newly built window would have all its controls.
    window = static_cast<MainWindow*>(_GetImplicitWindow("MainWindow.MainWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->_ControlByName("Label1"), nullptr);
    // The failure lies in the first batch, so nothing from the second batch may exist.
    for (int i = kFirstCreationBatch; i < kControlCount; ++i)
        EXPECT_EQ(window->_ControlByName(kControlTable[i].name), nullptr) << kControlTable[i].name;
    EXPECT_EQ(Named<Control>("RectangleTextBKG")->Bindings().size(), 1u);  // made before, kept
}

}  // namespace
