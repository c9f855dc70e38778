#pragma once
// Helpers for tests that drive real Qt widgets and dialogs on the offscreen platform.

#include <QColor>
#include <QString>
#include <functional>

class QWidget;

// Watches for the next modal dialog and hands it to `answer` once it is up; `answer` returns
// true when it has dealt with it. Gives up after timeoutMs (then fails the current test).
void AnswerNextModal(std::function<bool(QWidget* modal)> answer, int timeoutMs = 10000);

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
