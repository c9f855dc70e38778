/*
 * Takes the program from run-time set-up to the exit status. OrvaneMain puts the initialisers
 * before _Main and the finalisers after it; _Main runs the early steps, then gives the framework
 * _LateStartup, which makes the main window. A C++ exception that escapes those steps ends in
 * _UnhandledException.
 */
#include "app/Startup.h"

#include "app/FileTypes1.h"
#include "app/OrvaneThemer.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Run.h"
#include "ui/MainWindow.h"

std::unique_ptr<RuntimeException> _CallFunctionWithExceptionHandling(void (*routine)(void*),
                                                                     void* argument) {
    try {
        routine(argument);
    } catch (const RuntimeException& e) {
        // The caught object ends with this handler, so the caller gets a clone that it owns.
        return e.Clone();
    }
    return nullptr;
}

void _EarlyStartup() {
    Application::_SetSupportsHiDPI(true);
    RuntimeInitExternalClasses();
    RuntimeAllocatePluginEntrypointsTable(0);
    ResolvePluginClasses();
    FileTypes1::_Initialize();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void _NewAppInstance() {
    auto* app = static_cast<OrvaneThemer*>(RuntimeNewObject(OrvaneThemer::__Lookup()));
    // A step apart from the C++ constructor; it must run before the framework is given the object.
    app->Constructor();
    RuntimeRegisterAppObject(app);
}

void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView() {
    // The framework holds the window from here on.
    MainWindow_MainWindow();
}

void _LateStartup() { _MakeDefaultView(); }

void _UnhandledException(std::exception_ptr exception) { RuntimeUnhandledException(exception); }

void _Main() {
    try {
        // Comes first, so that the guard is in place before any start-up step runs.
        RuntimeSetExceptionHelper(&_CallFunctionWithExceptionHandling);
        _EarlyStartup();
        RunFrameworkInitialization(&_LateStartup);
        RuntimeRun();
    } catch (...) {
        _UnhandledException(std::current_exception());
    }
}

int OrvaneMain(int, char**, char**) {
    RuntimeInit();
    RuntimePerformInitializers({&MainWindow::__ctblinit, &OrvaneThemer::__ctblinit});
    _Main();
    RuntimePerformFinalizers({});
    return RuntimeExit();
}
