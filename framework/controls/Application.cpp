/*
 * Describes Application to the run-time: operations, methods and events are listed by name in
 * three tables, and the first __Lookup copies them into a class record. Later lookups return that
 * same record, from which OrvaneThemer takes the first part of its own. Apart from that, the
 * high-resolution switch is passed straight on to the framework.
 */
#include "framework/controls/Application.h"

#include "framework/runtime/Run.h"

namespace {
// The order here sets each operation's index, and a derived class's table repeats it at its front,
// so moving a name moves it in both.
const char* const kOperations[] = {"AddTrayItem",       "DoEvents",        "NewDocument",
                                   "OpenDocument",      "RemoveTrayItem",  "SleepCurrentThread",
                                   "YieldToNextThread", "_AddMenuHandler", "_AddPollableObject",
                                   "_DependencyList",   "_DoSingleEvent",  "_RemovePollableObject",
                                   "_x_SetVersionData"};
// Repeats every name in kOperations and adds four that have no entry in the operation table:
// _CallFunctionWithExceptionHandling, _SetSupportsHiDPI, __Exit and __Init. A new operation
// therefore belongs in both lists.
const char* const kMethods[] = {"AddTrayItem",
                                "DoEvents",
                                "NewDocument",
                                "OpenDocument",
                                "RemoveTrayItem",
                                "SleepCurrentThread",
                                "YieldToNextThread",
                                "_AddMenuHandler",
                                "_AddPollableObject",
                                "_CallFunctionWithExceptionHandling",
                                "_DependencyList",
                                "_DoSingleEvent",
                                "_RemovePollableObject",
                                "_SetSupportsHiDPI",
                                "_x_SetVersionData",
                                "__Exit",
                                "__Init"};
const char* const kEvents[] = {"Activate",        "CancelClose",       "Close",       "Deactivate",
                               "EnableMenuItems", "HandleAppleEvent",  "NewDocument", "Open",
                               "OpenDocument",    "UnhandledException"};
}  // namespace

const ClassRecord* Application::__Lookup() {
    static ClassRecord* record = nullptr;
    if (record != nullptr) return record;
    // nullptr stands for no base class, so nothing is inherited.
    record = RuntimeNewClass(nullptr);
    record->name = "Application";
    record->meta = &Application::staticMetaObject;
    record->instanceSize = sizeof(Application);
    record->factory = [] { return static_cast<Object*>(new Application); };
    auto& table = RuntimeNewVtable(record, std::size(kOperations));
    // The name is the one thing filled in; the routine stays null and the last field is -1.
    for (const char* op : kOperations) table.push_back({op, {}, nullptr, -1});
    for (const char* m : kMethods) record->methods.push_back({m, {}, {}, "public", {}});
    for (const char* e : kEvents) record->events.push_back(e);
    return record;
}

void Application::_SetSupportsHiDPI(bool on) { ApplicationSetSupportsHiDPI(on); }
