#pragma once
// Registration of the framework's own classes, and the windows that the framework holds.

#include <QString>

class QWidget;
class Window;

// Builds the class records of Application, Window and the controls (each at most once).
void RuntimeRegisterFrameworkClasses();
// The window held as the implicit instance of the class with this registered name, or nil.
Window* _GetImplicitWindow(const QString& className);
// The widget of the frontmost window: the active one, else the last shown that is still visible.
QWidget* RuntimeFrontWindowView();
// Destroys every window the framework still holds (at shut-down).
void RuntimeDestroyAllWindows();
