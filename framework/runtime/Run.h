#pragma once
// The framework's run: its initialisation, the event loop, reporting and shut-down.

#include <QByteArray>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

class Object;
class RuntimeException;

// The exception guard that the program hands to the framework: it runs routine(argument) and
// hands back, instead of throwing, a RuntimeException that escapes it (nil when none did).
using RuntimeExceptionHelper = std::unique_ptr<RuntimeException> (*)(void (*routine)(void*),
                                                                     void* argument);

void RuntimeInit();
void RuntimeSetExceptionHelper(RuntimeExceptionHelper helper);
RuntimeExceptionHelper RuntimeGetExceptionHelper();
void ApplicationSetSupportsHiDPI(bool on);
bool RuntimeSupportsHiDPI();
void RuntimeInitExternalClasses();
void RuntimeAllocatePluginEntrypointsTable(int count);
void ResolvePluginClasses();
// Registers the framework's classes, then runs the program's class initialisers in order.
void RuntimePerformInitializers(std::initializer_list<void (*)()> initializers);
void RuntimePerformFinalizers(std::initializer_list<void (*)()> finalizers);
void RuntimeRegisterAppObject(Object* application);
Object* RuntimeAppObject();
// Brings up the windowing side of the framework (the one QApplication, made with an argument
// list of the framework's own) and then calls lateStartup.
void RunFrameworkInitialization(void (*lateStartup)());
// Runs the event loop on the calling thread until the framework ends it. An exception that got
// out of an event handler ends the loop and is thrown again from here.
void RuntimeRun();
// Reports an exception that escaped start-up or the event loop; the run then ends unsuccessfully.
void RuntimeUnhandledException(std::exception_ptr exception);
// Destroys what the framework still holds and returns the process's exit status.
int RuntimeExit();

// Raises ThreadAccessingUIException unless called on the thread that ran RuntimeInit.
void RuntimeCheckUIThread(const char* operation);

// Runs routine(argument) for an event from the window system: through the program's exception
// guard, showing the user any exception that it hands back. Nothing is thrown into Qt.
void RuntimeDispatch(void (*routine)(void*), void* argument);
// Shows the user what failed; used for exceptions that the guard hands back.
void RuntimeReportException(const RuntimeException& exception);

// A hook that sees each step the framework takes (for tests and diagnostics); it may throw to
// make that step fail.
using RuntimeTraceHook = std::function<void(const QByteArray& step, Object* subject)>;
void RuntimeSetTraceHook(RuntimeTraceHook hook);
void RuntimeTrace(const QByteArray& step, Object* subject = nullptr);
void RuntimeTrace(const char* step, Object* subject = nullptr);
// Whether a hook is set (so that steps are described only when someone looks).
bool RuntimeTracing();
