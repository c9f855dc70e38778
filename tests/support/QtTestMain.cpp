// The main of every in-process test binary: real Qt widgets on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/OrvaneThemer.h"
#include "app/Startup.h"
#include "framework/runtime/Run.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    RuntimeInit();
    RuntimePerformInitializers({&MainWindow::__ctblinit, &OrvaneThemer::__ctblinit});
    RuntimeSetExceptionHelper(&_CallFunctionWithExceptionHandling);
    int qtArgc = 1;
    char name[] = "tests";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    return RUN_ALL_TESTS();
}
