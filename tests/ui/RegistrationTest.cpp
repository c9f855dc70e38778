// The class registrations of the application object and the main window.
#include <gtest/gtest.h>

#include "app/OrvaneThemer.h"
#include "framework/controls/Application.h"
#include "ui/MainWindow.h"

namespace {

// Keeps the order and any duplicates, so comparing the result checks the sequence of the table and
// not just which names it holds.
QList<QByteArray> Names(const std::vector<OperationEntry>& ops) {
    QList<QByteArray> out;
    for (const auto& o : ops) out.push_back(o.name);
    return out;
}
// The same for the method table, whose entries are of another type.
QList<QByteArray> Names(const std::vector<MethodInfo>& ms) {
    QList<QByteArray> out;
    for (const auto& m : ms) out.push_back(m.name);
    return out;
}

// The thirteen operations that OrvaneThemer takes over from Application, in table order. The test
// below also builds the longer method list from them by inserting at fixed positions, so a change
// here shifts those positions.
const QList<QByteArray> kApplicationOps = {
    "AddTrayItem",        "DoEvents",           "NewDocument",       "OpenDocument",
    "RemoveTrayItem",     "SleepCurrentThread", "YieldToNextThread", "_AddMenuHandler",
    "_AddPollableObject", "_DependencyList",    "_DoSingleEvent",    "_RemovePollableObject",
    "_x_SetVersionData"};

// Compares the record of OrvaneThemer with that of its base. The operation table has fourteen
// names, the method table eighteen: the two are not the same list, since some methods have no
// entry among the operations.
TEST(OrvaneThemerRegistration, AddsOnlyItsConstructorToApplication) {
    const ClassRecord* r = OrvaneThemer::__Lookup();
    EXPECT_EQ(r->name, "OrvaneThemer");
    EXPECT_EQ(r->base, Application::__Lookup());
    EXPECT_EQ(Names(r->operations), kApplicationOps + QList<QByteArray>{"Constructor"});
    QList<QByteArray> methods = kApplicationOps;
    // Index 9 is the place of _DependencyList, so the new name lands between _AddPollableObject
    // and _DependencyList.
    methods.insert(9, "_CallFunctionWithExceptionHandling");
    // Counts with the name just inserted: _x_SetVersionData has moved from 12 to 13, and this name
    // goes in front of it. With the two insertions swapped, index 13 would be the end of the list
    // and the name would follow _x_SetVersionData.
    methods.insert(13, "_SetSupportsHiDPI");
    methods += {"__Exit", "__Init", "Constructor"};
    EXPECT_EQ(Names(r->methods), methods);
    EXPECT_TRUE(r->eventImplementations.empty());
    EXPECT_TRUE(r->fields.empty());
    EXPECT_EQ(r->properties, Application::__Lookup()->properties);
    // An equal size means that the subclass adds no data of its own to an instance.
    EXPECT_EQ(r->instanceSize, Application::__Lookup()->instanceSize);
    // No clean-up is registered, although __Exit is listed among the methods above.
    EXPECT_EQ(r->cleanup, nullptr);
    EXPECT_EQ(r->initializer, nullptr);
    EXPECT_EQ(r->events.size(), 10u);
}

// The thirty-six operations that come first in the main window's tables. Invalidate stands twice
// because the table has two entries of that name and only names are compared here.
const QList<QByteArray> kWindowOps = {"AcceptFileDrop",
                                      "AcceptMacDataDrop",
                                      "AcceptPictureDrop",
                                      "AcceptRawDataDrop",
                                      "AcceptTextDrop",
                                      "BitmapForCaching",
                                      "Close",
                                      "Constructor",
                                      "Control",
                                      "DrawInto",
                                      "FocusNext",
                                      "FocusPrevious",
                                      "Hide",
                                      "Invalidate",
                                      "Invalidate",
                                      "Maximize",
                                      "Minimize",
                                      "Operator_Convert",
                                      "Refresh",
                                      "RefreshRect",
                                      "Restore",
                                      "SetFocus",
                                      "Show",
                                      "ShowModal",
                                      "ShowModalWithin",
                                      "ShowWithin",
                                      "TrueWindow",
                                      "UpdateNow",
                                      "Window",
                                      "_AddControl",
                                      "_AddMenuHandler",
                                      "_ControlByName",
                                      "_ControlByNameIndex",
                                      "_DependencyList",
                                      "_Move",
                                      "__New"};

// Eighteen of the twenty swatches, in the order of the control table. RectangleCursor and
// RectangleSelection are kept apart because Label1 to Label10 come between them and these.
const QList<QByteArray> kSwatches = {
    "RectangleIdents",   "RectangleKeywords", "RectangleNumbers",     "RectangleStrings",
    "RectangleComments", "RectanglePreProcs", "RectangleDefaultText", "RectanglePanels",
    "RectangleMainIDE",  "RectangleIDEBKG",   "RectangleGutter",      "RectangleBorders",
    "RectangleHover",    "RectangleActive",   "RectangleTextDefault", "RectangleTextHighlight",
    "RectangleDisabled", "RectangleTextBKG"};

// Builds the expected names in table order: 13 for layout, creation and the first controls, 18
// swatches, 10 numbered labels, 6 remaining controls, 20 press handlers and the export action, 68
// in all.
QList<QByteArray> OwnOps() {
    QList<QByteArray> ops = {
        "Layout",           "CreateControls",    "_CreateControls0",  "_CreateControls1",
        "Canvas1",          "LabelIdentColor",   "LabelKeyWords",     "LabelStringColor",
        "LabelNumberColor", "LabelCommentColor", "LabelPreProcColor", "LabelDefaultColor",
        "LabelContentColor"};
    ops += kSwatches;
    for (int i = 1; i <= 10; ++i) ops.push_back("Label" + QByteArray::number(i));
    ops +=
        {"RectangleCursor", "RectangleSelection", "Label11", "Label12", "PBExport", "PushButton2"};
    // The handlers follow all the controls and put the cursor and selection swatches last, so the
    // twenty names can be made from the two lists in one pass.
    for (const QByteArray& s :
         kSwatches + QList<QByteArray>{"RectangleCursor", "RectangleSelection"})
        ops.push_back(s + "_MouseDown");
    // PBExport is the one button with a handler of its own in the list; PushButton2 has none.
    ops.push_back("PBExport_Action");
    return ops;
}

TEST(MainWindowRegistration, HoldsWindowsOperationsThenItsOwnInOrder) {
    const ClassRecord* r = MainWindow::__Lookup();
    EXPECT_EQ(r->name, "MainWindow.MainWindow");
    EXPECT_EQ(r->base, Window::__Lookup());
    const QList<QByteArray> own = OwnOps();
    // Checks the hand-built list itself first. A wrong count here points to OwnOps and not to the
    // registration.
    ASSERT_EQ(own.size(), 68);
    EXPECT_EQ(Names(r->operations), kWindowOps + own);
    EXPECT_EQ(Names(r->methods), kWindowOps + own);
    // Starts at 36, just past the inherited names, so only the window's own operations have to be
    // invokable.
    for (std::size_t i = kWindowOps.size(); i < r->operations.size(); ++i)
        EXPECT_TRUE(r->operations[i].Invokable()) << r->operations[i].name.constData();

    // Only the two creation operations are hidden.
    for (const MethodInfo& m : r->methods) {
        const bool hidden = m.name == "_CreateControls0" || m.name == "_CreateControls1";
        EXPECT_EQ(m.attributes, hidden ? QList<QByteArray>{"Hidden"} : QList<QByteArray>{})
            << m.name.constData();
    }
    // Handler signatures as the bindings expect them.
    const OperationEntry* h = r->FindOperation("RectangleNumbers_MouseDown");
    // Stops the test when the handler is not found, since the next line reads through the pointer.
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->signature, "RectangleNumbers_MouseDown(Rectangle*,int,int)");
    EXPECT_EQ(r->FindOperation("PBExport_Action")->signature, "PBExport_Action(PushButton*)");
}

TEST(MainWindowRegistration, ImplementsOnlyCreateControlsAndLayout) {
    const ClassRecord* r = MainWindow::__Lookup();
    ASSERT_EQ(r->eventImplementations.size(), 2u);
    EXPECT_EQ(r->EventOperation("CreateControls")->name, "CreateControls");
    EXPECT_EQ(r->EventOperation("Layout")->name, "Layout");
    // These events are known to the class but have no operation behind them. The check of the
    // number tells a known event without an implementation from a misspelt name, which the null
    // result alone would not show.
    for (const char* e : {"Open", "Close", "CancelClose", "Activate", "Paint", "Resized", "KeyDown",
                          "MouseDown", "EnableMenuItems"}) {
        EXPECT_GE(r->EventNumber(e), 0) << e;
        EXPECT_EQ(r->EventOperation(e), nullptr) << e;
    }
    // Compares the function itself: destroying a main window runs MainWindow::__Exit, while no
    // initializer is registered.
    EXPECT_EQ(r->cleanup, &MainWindow::__Exit);
    EXPECT_EQ(r->initializer, nullptr);
}

// The order is that of the ThemeColor enumerators, not that of the swatches: strings come before
// numbers and default text before preprocessor, whereas the swatch list has both pairs the other
// way round.
TEST(MainWindowRegistration, DeclaresTheTwentyColourStringsInOrder) {
    const QList<QByteArray> expected = {
        "pIdentColorString",         "pKeywordColorString",         "pStringColorString",
        "pNumberColorString",        "pCommentColorString",         "pDefaultColorString",
        "pPreProcColorString",       "pContentColorString",         "RectClearColorString",
        "RectPanelMenuColorString",  "RectGutterColorString",       "RectKnobBorderColorString",
        "HoverColorString",          "ActiveColorString",           "TextDefaultColorString",
        "TextHighlightColorString",  "TextDisabledColorString",     "TextBackgroundColorString",
        "TextViewCursorColorString", "TextViewSelectionColorString"};
    QList<QByteArray> names;
    for (const FieldInfo& f : MainWindow::__Lookup()->fields) {
        names.push_back(f.name);
        EXPECT_EQ(f.type, "String");
        EXPECT_EQ(f.access, "public");
        EXPECT_TRUE(f.readable && f.writable);
    }
    // Compares the whole list at once, so a missing, additional or moved field fails as well as a
    // renamed one.
    EXPECT_EQ(names, expected);
}

TEST(Registrations, AskingAgainBuildsNothing) {
    // Both look-ups come before the count, so that each class exists by then. A class built for
    // the first time after the count would raise it and look like a second build.
    const ClassRecord* window = MainWindow::__Lookup();
    const ClassRecord* app = OrvaneThemer::__Lookup();
    const std::size_t count = RuntimeClassCount();
    // Calls the table builders directly on classes already registered. The same record addresses
    // and the same count afterwards show that nothing was built again.
    MainWindow::__ctblinit();
    OrvaneThemer::__ctblinit();
    EXPECT_EQ(MainWindow::__Lookup(), window);
    EXPECT_EQ(OrvaneThemer::__Lookup(), app);
    EXPECT_EQ(RuntimeClassCount(), count);
    // 36 inherited operations and 68 of its own; a repeated build that appended the names again
    // would exceed this.
    EXPECT_EQ(window->operations.size(), 104u);
}

}  // namespace
