#pragma once
// For programs that drive the framework without its start-up (tests, benchmarks, the fuzzer):
// the offscreen platform, Qt's own dialogs, and the run-time prepared as start-up prepares it.
// Call before making the QApplication.

#include <QApplication>

#include "app/OrvaneThemer.h"
#include "app/Startup.h"
#include "framework/runtime/Run.h"
#include "ui/MainWindow.h"

inline void PrepareFrameworkForHarness() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    RuntimeInit();
    RuntimePerformInitializers({&MainWindow::__ctblinit, &OrvaneThemer::__ctblinit});
    RuntimeSetExceptionHelper(&_CallFunctionWithExceptionHandling);
}
