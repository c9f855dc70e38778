// A whole run, from main to the exit status, in a child process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Object.h"
#include "framework/runtime/Run.h"

namespace {

struct RunResult {
    // Stays -1 when the child was ended by a signal or the pipes could not be made.
    int status = -1;
    bool signalled = false;
    std::vector<std::string> steps;  // the framework's steps, the controls' own left out
    std::string err;
};

// The write end of the step pipe, set only in the child. Steps have a channel of their own so that
// they do not mix with what the program prints to stderr.
int g_out = -1;
void Say(const std::string& line) {
    const std::string l = line + "\n";
    if (write(g_out, l.data(), l.size()) < 0) _exit(99);
}

// The zero timer fires only once an event loop is running. The RuntimeRun step is traced just
// before exec, so a call made then closes the windows from inside the loop instead of ahead of it.
void CloseWindowsSoon() {
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    });
}

std::string ReadAll(int fd) {
    std::string s;
    char buf[4096];
    // read returns 0 only when every write end of the pipe is closed, which is why RunProgram
    // closes the parent's copies before calling this.
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) s.append(buf, std::size_t(n));
    close(fd);
    return s;
}

// Runs OrvaneMain in a child with the given arguments; `act` is called at every step (it may
// throw, or arrange what the run does next).
RunResult RunProgram(std::vector<std::string> args, std::function<void(const QByteArray&)> act,
                     const char* platform = "offscreen", const char* display = nullptr) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    // The framework runs only in the child, so its process-wide state and the QApplication never
    // reach the test process, and one run cannot affect the next.
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        close(err[0]);
        dup2(err[1], 2);
        g_out = out[1];
        setenv("QT_QPA_PLATFORM", platform, 1);
        if (display != nullptr) setenv("DISPLAY", display, 1);
        // Set before OrvaneMain, so that RuntimeInit is seen too. A step is written out before act
        // gets it, so a step at which act throws is still in the list.
        RuntimeSetTraceHook([act](const QByteArray& step, Object* subject) {
            if (step.startsWith("_AddControl")) return;
            if (step == "RuntimeNewObject" && subject != nullptr) {
                const QByteArray cls = subject->ClassOf()->name;
                // Objects of other classes are skipped altogether: they are neither listed nor
                // passed to act.
                if (cls != "OrvaneThemer" && cls != "MainWindow.MainWindow") return;
                Say("RuntimeNewObject " + cls.toStdString());
            } else {
                Say(step.toStdString());
            }
            if (step == "RuntimeRun") {
                Say("platform " + QGuiApplication::platformName().toStdString());
                int shown = 0;
                for (QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible();
                Say("windows shown " + std::to_string(shown));
            }
            act(step);
        });
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        // The null ends the list but is not counted in the argc passed below.
        argv.push_back(nullptr);
        // Exiting here keeps the child from returning into the test runner and carrying on with
        // the parent's tests.
        std::exit(OrvaneMain(int(args.size()), argv.data(), environ));
    }
    close(out[1]);
    close(err[1]);
    RunResult run;
    const std::string text = ReadAll(out[0]);
    run.err = ReadAll(err[0]);
    int status = 0;
    // Waiting comes after reading, since a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    run.signalled = WIFSIGNALED(status);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Only text ended by a newline becomes a step: "a\nb\n" gives "a" and "b", and an unfinished
    // tail is dropped.
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        run.steps.push_back(text.substr(start, nl - start));
    return run;
}

// The steps of a good start, up to the shown window. The order matters beyond the comparison: the
// start-up failure test takes the first 11 entries, ending with RunFrameworkInitialization.
const std::vector<std::string> kStartUp = {
    "RuntimeInit",
    "RuntimePerformInitializers",
    "RuntimeSetExceptionHelper",
    "ApplicationSetSupportsHiDPI true",
    "RuntimeInitExternalClasses",
    "RuntimeAllocatePluginEntrypointsTable 0",
    "ResolvePluginClasses",
    "FileTypes1._Initialize",
    "RuntimeNewObject OrvaneThemer",
    "RuntimeRegisterAppObject",
    "RunFrameworkInitialization",
    "RuntimeNewObject MainWindow.MainWindow",
    "Window.Constructor",
    "Window shown",
};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void CloseOnRun(const QByteArray& step) {
    if (step == "RuntimeRun") CloseWindowsSoon();
}

TEST(Startup, RunsItsStepsOnceEachInOrderAndEndsWithStatusZero) {
    const RunResult run = RunProgram({"orvane-theme-tool"}, CloseOnRun);
    // Closing the window destroys it while the loop still runs, so its cleanup steps come before
    // the finalizers.
    EXPECT_EQ(run.steps, Concat(kStartUp, {"RuntimeRun", "platform offscreen", "windows shown 1",
                                           "cleanup MainWindow.MainWindow", "cleanup Window",
                                           "RuntimePerformFinalizers", "RuntimeExit 0"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.signalled);
    EXPECT_EQ(run.err.find("unhandled"), std::string::npos) << run.err;
}

TEST(Startup, TheProcesssArgumentsChangeNothing) {
    const RunResult plain = RunProgram({"orvane-theme-tool"}, CloseOnRun);
    const RunResult odd = RunProgram({"orvane-theme-tool", "-platform", "minimal", "--anything",
                                      "-style", "windows", "-reverse"},
                                     CloseOnRun);
    // Had Qt seen "-platform minimal", the "platform offscreen" step would differ between the two
    // runs.
    EXPECT_EQ(odd.steps, plain.steps);
    EXPECT_EQ(odd.status, 0);
}

TEST(Startup, AnExceptionOutOfStartUpIsReportedOnceAndTheRunStillEnds) {
    const RunResult run = RunProgram({"orvane-theme-tool"}, [](const QByteArray& step) {
        if (step == "RunFrameworkInitialization") throw NilObjectException("no framework today");
    });
    // The throw comes from the trace call at the top of RunFrameworkInitialization, before a
    // QApplication or window is made, so no window or cleanup steps follow.
    const std::vector<std::string> expected(kStartUp.begin(), kStartUp.begin() + 11);
    EXPECT_EQ(run.steps, Concat(expected, {"RuntimeUnhandledException", "RuntimePerformFinalizers",
                                           "RuntimeExit 1"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.signalled);
    EXPECT_NE(run.err.find("no framework today"), std::string::npos) << run.err;
}

// The timer calls RuntimeDispatch from inside the loop with an exception that is not a
// RuntimeException, so no message box appears: it is parked, the loop is told to exit and
// RuntimeRun throws it.
TEST(Startup, AnExceptionOutOfTheEventLoopIsReportedOnceAndTheRunStillEnds) {
    const RunResult run = RunProgram({"orvane-theme-tool"}, [](const QByteArray& step) {
        if (step != "RuntimeRun") return;
        QTimer::singleShot(0, [] {
            RuntimeDispatch([](void*) { throw std::runtime_error("out of the loop"); }, nullptr);
        });
    });
    // No one closed the window here, so RuntimeExit destroys it. That puts the cleanup steps after
    // the finalizers, unlike in the normal run.
    EXPECT_EQ(run.steps, Concat(kStartUp, {"RuntimeRun", "platform offscreen", "windows shown 1",
                                           "RuntimeUnhandledException", "RuntimePerformFinalizers",
                                           "cleanup MainWindow.MainWindow", "cleanup Window",
                                           "RuntimeExit 1"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("out of the loop"), std::string::npos) << run.err;
}

TEST(Startup, WithoutADisplayItSaysSoInOneLineAndFails) {
    const RunResult run = RunProgram(
        {"orvane-theme-tool"}, [](const QByteArray&) {}, "xcb", ":4711");
    EXPECT_FALSE(run.signalled);
    EXPECT_NE(run.status, 0);
    // A single newline shows that Qt's own messages about the failed platform were swallowed and
    // only the framework's line came out.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(":4711"), std::string::npos) << run.err;
}

}  // namespace
