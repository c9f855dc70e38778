/*
 * Carries one run of the program from initialisation through the event loop to the exit status,
 * with what it must remember held in one process-wide RunState. RuntimeInit records the thread
 * that later checks compare against, and a QApplication must exist before RuntimeRun enters the
 * loop. Events come in through RuntimeDispatch, which shows a failure the guard hands back and
 * parks a foreign exception for RuntimeRun to rethrow. RuntimeUnhandledException marks the run as
 * failed; RuntimeExit tears everything down and turns that mark, or else the loop's result, into
 * the status.
 */
#include "framework/runtime/Run.h"

#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <thread>

#include "framework/controls/Classes.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Object.h"

namespace {

struct RunState {
    // Until RuntimeInit overwrites it, this is whichever thread first called State().
    std::thread::id mainThread = std::this_thread::get_id();
    RuntimeExceptionHelper helper = nullptr;
    bool hiDPI = false;
    Object* application = nullptr;
    QApplication* qtApp = nullptr;  // owned when the framework made it
    bool unhandled = false;
    int loopStatus = 0;
    // Carries an exception from RuntimeDispatch, inside the loop, to RuntimeRun outside it; null
    // at other times.
    std::exception_ptr pending;
    RuntimeTraceHook trace;
};

// Built on first use, so a caller that runs during static initialisation still finds it
// constructed.
RunState& State() {
    static RunState state;
    return state;
}

// Qt keeps pointers to these for the life of the QApplication: the process's own arguments never
// reach Qt.
int g_qtArgc = 1;
char g_qtArg0[] = "orvane-theme-tool";
// The closing null is not part of the count of 1; argv lists end with one by convention.
char* g_qtArgv[] = {g_qtArg0, nullptr};

QtMessageHandler g_previousHandler = nullptr;

// While the QApplication is being made, a platform that cannot be opened is a fatal message in
// Qt; say so in one line and end the process with a failure instead of aborting.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;  // Qt's own chatter about the failed platform
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fprintf(stderr, "orvane-theme-tool: cannot open a display: DISPLAY is not set\n");
    } else {
        std::fprintf(stderr, "orvane-theme-tool: cannot open the display \"%s\"\n",
                     display.constData());
    }
    // _exit does not flush stdio or run static destructors, so the message has to be pushed out
    // first and the half-made QApplication is never torn down.
    std::fflush(stderr);
    _exit(2);
}

// Stands in when no helper has been set. The exception is cloned because the caught object dies
// with the handler; other kinds pass through to the catch in RuntimeDispatch.
std::unique_ptr<RuntimeException> DefaultGuard(void (*routine)(void*), void* argument) {
    try {
        routine(argument);
    } catch (const RuntimeException& e) {
        return e.Clone();
    }
    return nullptr;
}

}  // namespace

void RuntimeSetTraceHook(RuntimeTraceHook hook) { State().trace = std::move(hook); }

bool RuntimeTracing() { return static_cast<bool>(State().trace); }

void RuntimeTrace(const QByteArray& step, Object* subject) {
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (State().trace) State().trace(step, subject);
}

void RuntimeTrace(const char* step, Object* subject) {
    if (State().trace) State().trace(QByteArray(step), subject);
}

void RuntimeInit() {
    State().mainThread = std::this_thread::get_id();
    RuntimeTrace("RuntimeInit");
}

void RuntimeSetExceptionHelper(RuntimeExceptionHelper helper) {
    State().helper = helper;
    RuntimeTrace("RuntimeSetExceptionHelper");
}

RuntimeExceptionHelper RuntimeGetExceptionHelper() { return State().helper; }

void ApplicationSetSupportsHiDPI(bool on) {
    State().hiDPI = on;
    // Qt takes the rounding policy only before the application object exists; later calls just
    // record the flag.
    if (on && QCoreApplication::instance() == nullptr) {
        // Scale by the screen's exact factor rather than a rounded one.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    }
    RuntimeTrace(on ? "ApplicationSetSupportsHiDPI true" : "ApplicationSetSupportsHiDPI false");
}

bool RuntimeSupportsHiDPI() { return State().hiDPI; }

void RuntimeInitExternalClasses() { RuntimeTrace("RuntimeInitExternalClasses"); }

void RuntimeAllocatePluginEntrypointsTable(int count) {
    if (RuntimeTracing())
        RuntimeTrace("RuntimeAllocatePluginEntrypointsTable " + QByteArray::number(count));
}

void ResolvePluginClasses() { RuntimeTrace("ResolvePluginClasses"); }

void RuntimePerformInitializers(std::initializer_list<void (*)()> initializers) {
    RuntimeRegisterFrameworkClasses();
    for (auto init : initializers) init();
    RuntimeTrace("RuntimePerformInitializers");
}

void RuntimePerformFinalizers(std::initializer_list<void (*)()> finalizers) {
    for (auto fin : finalizers) fin();
    RuntimeTrace("RuntimePerformFinalizers");
}

void RuntimeRegisterAppObject(Object* application) {
    // Thrown before the state changes, so an earlier application object stays registered. The one
    // stored here is destroyed by RuntimeExit.
    if (application == nullptr) throw NilObjectException(QStringLiteral("No application object."));
    State().application = application;
    RuntimeTrace("RuntimeRegisterAppObject", application);
}

Object* RuntimeAppObject() { return State().application; }

void RunFrameworkInitialization(void (*lateStartup)()) {
    RuntimeTrace("RunFrameworkInitialization");
    // A QApplication made by someone else is used as it is, and qtApp stays null so that
    // RuntimeExit does not delete it.
    if (QApplication::instance() == nullptr) {
        // The handler ends the process on a fatal message and swallows the rest, so it is in place
        // only while the constructor runs.
        g_previousHandler = qInstallMessageHandler(StartupMessageHandler);
        State().qtApp = new QApplication(g_qtArgc, g_qtArgv);
        qInstallMessageHandler(g_previousHandler);
    }
    if (lateStartup != nullptr) lateStartup();
}

void RuntimeRun() {
    RuntimeTrace("RuntimeRun");
    State().pending = nullptr;
    State().loopStatus = QApplication::exec();
    if (State().pending) {
        // The slot is emptied before the throw, so the exception is delivered once and cannot
        // surface again in a later run.
        std::exception_ptr e = State().pending;
        State().pending = nullptr;
        std::rethrow_exception(e);
    }
}

void RuntimeUnhandledException(std::exception_ptr exception) {
    State().unhandled = true;
    QString text;
    try {
        // Rethrowing is how the type behind an exception_ptr is found out. A null pointer skips
        // the throw and reads "unknown failure".
        if (exception) std::rethrow_exception(exception);
        text = QStringLiteral("unknown failure");
    } catch (const RuntimeException& e) {
        text = QStringLiteral("%1: %2").arg(QString::fromLatin1(e.ClassName()), e.Message());
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("unknown failure");
    }
    std::fprintf(stderr, "orvane-theme-tool: unhandled exception: %s\n",
                 text.toLocal8Bit().constData());
    std::fflush(stderr);
    RuntimeTrace("RuntimeUnhandledException");
}

// Windows go first, then the application object, and QApplication last, because widgets must not
// outlive it. The status is picked after the teardown: an unhandled exception gives 1 even when
// the loop returned 0. Both inputs are then reset, so a second call would return 0.
int RuntimeExit() {
    RunState& s = State();
    RuntimeDestroyAllWindows();
    if (s.application != nullptr) {
        RuntimeDestroyObject(s.application);
        s.application = nullptr;
    }
    if (s.qtApp != nullptr) {
        delete s.qtApp;
        s.qtApp = nullptr;
    }
    const int status = s.unhandled ? 1 : s.loopStatus;
    RuntimeTrace("RuntimeExit " + QByteArray::number(status));
    s.unhandled = false;
    s.loopStatus = 0;
    return status;
}

void RuntimeCheckUIThread(const char* operation) {
    if (std::this_thread::get_id() != State().mainThread) {
        throw ThreadAccessingUIException(
            QStringLiteral("%1 was called from a thread other than the main thread.")
                .arg(QString::fromLatin1(operation)));
    }
}

void RuntimeDispatch(void (*routine)(void*), void* argument) {
    RuntimeExceptionHelper guard = State().helper != nullptr ? State().helper : &DefaultGuard;
    std::unique_ptr<RuntimeException> failure;
    try {
        failure = guard(routine, argument);
    } catch (...) {
        // Not the framework's kind of exception: it must not unwind through Qt. Outside an event
        // loop the caller gets it at once; inside one, the loop ends and RuntimeRun throws it.
        if (QThread::currentThread()->loopLevel() == 0) throw;
        // If another foreign exception arrives before the loop has ended, it replaces this one.
        State().pending = std::current_exception();
        // This only asks the loop to return; control goes back to Qt normally, and RuntimeRun
        // throws once exec has come back.
        QCoreApplication::exit(1);
        return;
    }
    if (failure) RuntimeReportException(*failure);
}

// box.exec runs a nested event loop, so further events can be dispatched while the message is up.
// The exception must stay alive until it closes; RuntimeDispatch keeps it in its own frame.
void RuntimeReportException(const RuntimeException& exception) {
    RuntimeTrace("RuntimeReportException");
    QWidget* parent = RuntimeFrontWindowView();
    QMessageBox box(QMessageBox::Warning,
                    parent != nullptr ? parent->windowTitle() : QStringLiteral("Error"),
                    exception.Message(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("RuntimeExceptionMessage"));
    // An IOException shows its number, so code 13 reads "The system reported error 13."; other
    // kinds show their class name in brackets.
    const auto* io = dynamic_cast<const IOException*>(&exception);
    box.setInformativeText(
        io != nullptr ? QStringLiteral("The system reported error %1.").arg(io->ErrorNumber())
                      : QStringLiteral("(%1)").arg(QString::fromLatin1(exception.ClassName())));
    box.exec();
}
