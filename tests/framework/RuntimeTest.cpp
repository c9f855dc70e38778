// Class records, casts, the exception guard and the main-thread rule.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <thread>

#include "app/Startup.h"
#include "framework/controls/Controls.h"
#include "framework/controls/Window.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Run.h"
#include "framework/services/Dialogs.h"
#include "tests/support/TestSupport.h"

namespace {

// Exercises the runtime through the class records that __Lookup returns: they number events,
// create objects and decide casts. The guard tests separate framework exceptions, which are handed
// back or shown, from others, which pass through to the caller. Tests that open a dialog arrange
// its answer first, because the call under test does not return until the dialog is answered. The
// thread test builds its objects on the main thread and then repeats user interface calls from a
// second one.
TEST(ClassRecords, ControlEventNumbersPutMouseDownAndActionAt15) {
    EXPECT_EQ(Control::__Lookup()->EventNumber("Open"), 2);
    // Numbers start at 0 and inherited events come first: the 15 of RectControl take 0 to 14, so a
    // subclass's own events begin at 15.
    EXPECT_EQ(RectControl::__Lookup()->events.size(), 15u);
    EXPECT_EQ(Rectangle::__Lookup()->EventNumber("MouseDown"), 15);
    EXPECT_EQ(Rectangle::__Lookup()->EventNumber("MouseUp"), 17);
    EXPECT_EQ(PushButton::__Lookup()->EventNumber("Action"), 15);
    // MouseUp is 17 in Rectangle but 19 here, so an event number means something only together
    // with its class.
    EXPECT_EQ(PushButton::__Lookup()->EventNumber("MouseUp"), 19);
}

TEST(ClassRecords, CheckCastFollowsTheClassChain) {
    Object* label = RuntimeNewObject(Label::__Lookup());
    EXPECT_EQ(RuntimeCheckCast(label, RectControl::__Lookup()), label);
    EXPECT_EQ(RuntimeCheckCast(label, Control::__Lookup()), label);
    // Label and Rectangle share RectControl as a base, but neither is the other, so this cast is
    // refused.
    EXPECT_THROW(RuntimeCheckCast(label, Rectangle::__Lookup()), IllegalCastException);
    // Null casts to any class without an exception, whereas creating an object from a null record
    // raises.
    EXPECT_EQ(RuntimeCheckCast(nullptr, Rectangle::__Lookup()), nullptr);
    EXPECT_THROW(RuntimeNewObject(nullptr), NilObjectException);
    EXPECT_THROW(RuntimeNewObject(Control::__Lookup()), RuntimeException);  // abstract
    RuntimeDestroyObject(label);
}

TEST(ExceptionGuard, HandsBackRuntimeExceptionsAndLetsOthersThrough) {
    auto raiseIO = [](void*) { throw IOException(13, "denied"); };
    std::unique_ptr<RuntimeException> e = _CallFunctionWithExceptionHandling(raiseIO, nullptr);
    ASSERT_NE(e, nullptr);
    // The guard returns a base pointer, yet the object keeps its thrown type, so callers can still
    // ask for the error number.
    ASSERT_NE(dynamic_cast<IOException*>(e.get()), nullptr);
    EXPECT_EQ(static_cast<IOException*>(e.get())->ErrorNumber(), 13);
    // A null result means that the function returned normally.
    EXPECT_EQ(_CallFunctionWithExceptionHandling([](void*) {}, nullptr), nullptr);
    EXPECT_THROW(
        _CallFunctionWithExceptionHandling([](void*) { throw std::logic_error("x"); }, nullptr),
        std::logic_error);
}

TEST(ExceptionGuard, DispatchShowsAHandedBackExceptionAndThrowsNothing) {
    QString shown;
    AnswerMessageBox(&shown);
    EXPECT_NO_THROW(
        RuntimeDispatch([](void*) { throw NilObjectException("it was nil"); }, nullptr));
    EXPECT_EQ(shown, "it was nil");
    // Outside an event loop, an exception that is not the framework's reaches the caller.
    EXPECT_THROW(RuntimeDispatch([](void*) { throw std::runtime_error("x"); }, nullptr),
                 std::runtime_error);
}

// Runs f on another thread and returns what it raised.
template <class F>
std::string RaisedOffThread(F f) {
    std::string raised;
    // The exceptions are caught inside the thread's function, because one that escaped it would
    // end the process through std::terminate.
    std::thread t([&] {
        try {
            f();
        } catch (const ThreadAccessingUIException&) {
            raised = "ThreadAccessingUIException";
        } catch (const std::exception& e) {
            raised = e.what();
        }
    });
    // Joining first makes it sound to read raised here; it is still empty if f raised nothing.
    t.join();
    return raised;
}

TEST(MainThreadRule, UserInterfaceOperationsRefuseOtherThreads) {
    Window* window = static_cast<Window*>(RuntimeNewObject(Window::__Lookup()));
    window->Constructor();
    auto* rect = static_cast<Rectangle*>(window->__New(Rectangle::__Lookup()));
    rect->Constructor();
    // spare and other are left without their Constructor call, so that the calls below can try it
    // from the wrong thread.
    Object* spare = window->__New(Label::__Lookup());
    Window* other = static_cast<Window*>(RuntimeNewObject(Window::__Lookup()));

    EXPECT_EQ(RaisedOffThread([&] { other->Constructor(); }), "ThreadAccessingUIException");
    EXPECT_EQ(RaisedOffThread([&] { static_cast<Label*>(spare)->Constructor(); }),
              "ThreadAccessingUIException");
    EXPECT_EQ(RaisedOffThread([&] { window->_AddControl("X", spare); }),
              "ThreadAccessingUIException");
    EXPECT_EQ(RaisedOffThread([&] { rect->SetFillColor(kBlack); }), "ThreadAccessingUIException");
    EXPECT_EQ(RaisedOffThread([&] {
                  Color c;
                  SelectColor(c, "x");
              }),
              "ThreadAccessingUIException");
    EXPECT_EQ(RaisedOffThread([&] { GetSaveFolderItem(";", "x"); }), "ThreadAccessingUIException");
    // The refused SetFillColor changed nothing: the rectangle still has the white it started with.
    EXPECT_EQ(rect->FillColor(), kWhite);
    RuntimeDestroyObject(other);
    RuntimeDestroyObject(window);
}

TEST(SelectColorDialog, StartsAtTheGivenColourAndReportsDismissal) {
    Color c = Color::FromRGB(1, 2, 3);
    QString title;
    QColor start;
    AnswerColourPicker(QColor(0x12, 0xAB, 0x34), &title, &start);
    EXPECT_TRUE(SelectColor(c, "Pick"));
    EXPECT_EQ(title, "Pick");
    EXPECT_EQ(start, QColor(1, 2, 3));
    EXPECT_EQ(c, Color(0x12AB34));

    // An invalid QColor stands for a picker closed without a choice; c then keeps the colour
    // picked before.
    AnswerColourPicker(QColor());  // dismissed
    EXPECT_FALSE(SelectColor(c, "Pick"));
    EXPECT_EQ(c, Color(0x12AB34));
}

}  // namespace
