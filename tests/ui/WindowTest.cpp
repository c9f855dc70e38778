// The window's frame, its one instance and its clean-up.
#include <QGuiApplication>
#include <QScreen>

#include "tests/support/TestSupport.h"
#include "tests/ui/UiFixture.h"

namespace {

using WindowFrame = MainWindowTest;

TEST_F(WindowFrame, IsTheFixedSizeTitledWindowOfItsBlock) {
    QWidget* v = window->View();
    EXPECT_EQ(v->windowTitle(), "Orvane Basic Theme Tool");
    EXPECT_EQ(v->size(), QSize(600, 748));
    // Equal minimum and maximum sizes keep the window from being resized, although its settings
    // block allows 64 to 32000.
    EXPECT_EQ(v->minimumSize(), QSize(600, 748));
    EXPECT_EQ(v->maximumSize(), QSize(600, 748));
    const Qt::WindowFlags f = v->windowFlags();
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(v->isVisible());
    // Half of the room left over goes on each side: an area 1920 wide gives (1920 - 600) / 2 = 660
    // from its left edge.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed with as much room on either side (the real screen is checked end to end).
    EXPECT_EQ(v->pos(), QPoint(screen.left() + (screen.width() - 600) / 2,
                               screen.top() + (screen.height() - 748) / 2));
    EXPECT_EQ(window->m_MacProcId, 0);
    EXPECT_EQ(ColourStrings(), QStringList(20, QString()));
}

TEST_F(WindowFrame, IsShownOnceByLayoutAfterEveryControlExists) {
    // The fixture's window was made before any hook was set. It is destroyed so that the accessor
    // has to build another while the steps are recorded.
    RuntimeDestroyObject(window);
    QList<QByteArray> steps;
    RuntimeSetTraceHook([&](const QByteArray& step, Object*) {
        if (step == "Window shown" || step.startsWith("_AddControl")) steps << step;
    });
    window = MainWindow_MainWindow();
    // 43 controls are added and the window is shown once. With the show as the last step, no
    // control can have been added after it.
    ASSERT_EQ(steps.size(), 44);
    EXPECT_EQ(steps.last(), "Window shown");
    EXPECT_EQ(steps.count("Window shown"), 1);
}

TEST_F(WindowFrame, TheAccessorMakesOneWindowAndThenReturnsIt) {
    int made = 0;
    RuntimeSetTraceHook(
        [&](const QByteArray& step, Object*) { made += step == "RuntimeNewObject"; });
    EXPECT_EQ(MainWindow_MainWindow(), window);
    EXPECT_EQ(made, 0);
}

TEST_F(WindowFrame, DestroyingItRunsTheCleanUpOnceAndEmptiesTheColourStrings) {
    // Fills every string first; otherwise empty strings at the clean-up would prove nothing.
    for (const ColourStringField& f : kColourStringFields) window->*f.member = "#123456";
    int cleanUps = 0;
    QStringList atCleanUp;
    RuntimeSetTraceHook([&](const QByteArray& step, Object* o) {
        // The strings are read inside the hook, while the object still exists. They are already
        // empty when this step is reported.
        if (step != "cleanup MainWindow.MainWindow") return;
        ++cleanUps;
        for (const ColourStringField& f : kColourStringFields)
            atCleanUp << static_cast<MainWindow*>(o)->*f.member;
    });
    RuntimeDestroyObject(window);
    EXPECT_EQ(cleanUps, 1);
    EXPECT_EQ(atCleanUp, QStringList(20, QString()));
    EXPECT_EQ(_GetImplicitWindow("MainWindow.MainWindow"), nullptr);
}

TEST_F(WindowFrame, ClosingItDestroysItWithNoOtherProgramCode) {
    int cleanUps = 0, other = 0;
    RuntimeSetTraceHook([&](const QByteArray& step, Object*) {
        cleanUps += step == "cleanup MainWindow.MainWindow";
        // Opening the colour picker or the save dialog would leave one of these steps, so zero
        // means that closing ran neither handler.
        other += step == "SelectColor" || step.startsWith("GetSaveFolderItem");
    });
    window->View()->close();
    // Lets the event loop finish the destruction that the close set off before the counts are
    // read.
    Pump(50);
    EXPECT_EQ(cleanUps, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(_GetImplicitWindow("MainWindow.MainWindow"), nullptr);
}

}  // namespace
