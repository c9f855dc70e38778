#pragma once
// Helpers for tests that drive real Qt widgets and dialogs on the offscreen platform.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <functional>

class QWidget;

// Watches for the next modal dialog and hands it to `answer` once it is up; `answer` returns
// true when it has dealt with it. Gives up after timeoutMs, failing the current test when the
// dialog was required.
void AnswerNextModal(std::function<bool(QWidget* modal)> answer, int timeoutMs = 10000,
                     bool required = true);

// Answers the colour picker: checks its title, then chooses `colour` (or cancels when invalid).
// *seenTitle and *seenStart, when given, receive the picker's title and starting colour.
void AnswerColourPicker(QColor colour, QString* seenTitle = nullptr, QColor* seenStart = nullptr);

// Answers the save dialog with `path` (or cancels when empty), confirming a replacement if asked.
// *offeredName, when given, receives the file name the dialog offered.
void AnswerSaveDialog(const QString& path, QString* offeredName = nullptr);

// Answers the next message box by pressing its first button; *text receives its text.
void AnswerMessageBox(QString* text);

// Lets queued events run for ms milliseconds.
void Pump(int ms = 0);

// Reads a whole file (empty when missing).
QByteArray ReadFileBytes(const QString& path);

// Runs the test binary's tests with a QApplication on the offscreen platform and the framework
// initialised as start-up does it.
int RunQtTests(int argc, char** argv);

// The theme file, written out by hand, when the colour under each theme key is value(key).
QByteArray ExpectedThemeFile(const std::function<QString(const char* key)>& value);
