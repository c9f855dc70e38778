/*
 * Drives real modal dialogs from a single thread. A modal dialog holds its caller inside a nested
 * event loop, so a test arms an Answer function first and then does the click that opens the
 * dialog; a polling timer fires inside that nested loop and settles it. The specific answerers
 * recognise their dialog by its class and decline others, so several can wait at once. RunQtTests
 * puts the framework and the application around the whole run.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "framework/controls/Classes.h"
#include "framework/runtime/Run.h"
#include "tests/support/Harness.h"
#include "ui/MainWindow.h"

void AnswerNextModal(std::function<bool(QWidget*)> answer, int timeoutMs, bool required) {
    auto* timer = new QTimer(qApp);  // goes with the application if still waiting at the end
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer, timeoutMs, required] {
        QWidget* modal = QApplication::activeModalWidget();
        // A false answer leaves the timer running, so a watcher passes over dialogs meant for
        // another one and looks again 5 ms later.
        if (modal != nullptr && modal->isVisible() && answer(modal)) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            if (required) {
                ADD_FAILURE() << "no modal dialog was answered in time";
                // Closing the unanswered dialog ends its nested loop, so the test fails instead of
                // hanging.
                if (modal != nullptr) modal->close();
            }
        }
    });
    timer->start();
}

// The pointers are copied into a callback that runs later, so what they point to must live until
// the dialog has been answered.
void AnswerColourPicker(QColor colour, QString* seenTitle, QColor* seenStart) {
    AnswerNextModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        if (dialog == nullptr) return false;
        if (seenTitle != nullptr) *seenTitle = dialog->windowTitle();
        // Read before setCurrentColor below replaces the starting colour.
        if (seenStart != nullptr) *seenStart = dialog->currentColor();
        if (colour.isValid()) {
            dialog->setCurrentColor(colour);
            dialog->accept();
        } else {
            dialog->reject();
        }
        return true;
    });
}

void AnswerSaveDialog(const QString& path, QString* offeredName) {
    AnswerNextModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) return false;
        if (offeredName != nullptr) {
            // This is the object name inside Qt's own file dialog, so the lookup depends on native
            // dialogs being switched off.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            *offeredName = edit != nullptr ? edit->text() : QString();
        }
        if (path.isEmpty()) {
            dialog->reject();
            return true;
        }
        // Qt asks before replacing a file; say yes.
        QTimer::singleShot(0, [] {
            // accept() below does not return while the question is open, so this watcher is queued
            // ahead of it. It is not required: for a new file no question comes, and it gives up
            // silently after 1000 ms.
            AnswerNextModal(
                [](QWidget* m) {
                    auto* box = qobject_cast<QMessageBox*>(m);
                    if (box == nullptr || !box->text().contains(QLatin1String("already exists")))
                        return false;
                    box->button(QMessageBox::Yes)->click();
                    return true;
                },
                1000, false);
        });
        dialog->selectFile(path);
        // QFileDialog declares accept() protected; the call through QDialog still reaches it,
        // because it is virtual.
        static_cast<QDialog*>(dialog)->accept();
        return true;
    });
}

void AnswerMessageBox(QString* text) {
    AnswerNextModal([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // The save dialog's own question is answered with the dialog.
        if (box == nullptr || box->text().contains(QLatin1String("already exists"))) return false;
        if (text != nullptr) *text = box->text();
        box->accept();
        return true;
    });
}

void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    // The body runs before the test, so Pump(0) still handles the events already waiting.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (t.elapsed() < ms);
}

QByteArray ReadFileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

int RunQtTests(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Must come before the QApplication, which reads the platform choice while it is constructed.
    PrepareFrameworkForHarness();
    // Qt gets its own argument list, and QApplication keeps a reference to the count, so these
    // locals must outlive it.
    int qtArgc = 1;
    char name[] = "tests";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    // Tests close windows without ending anything.
    QApplication::setQuitOnLastWindowClosed(false);
    const int status = RUN_ALL_TESTS();
    // Widgets must be gone before the QApplication is destroyed on return.
    RuntimeDestroyAllWindows();
    return status;
}

// Comes to 31 lines: 4 of opening, 7 colours, 2 blank, 4 colours, 1 blank, 2 colours, 1 blank, the
// fixed textview-color0, 7 colours and 2 of closing. The fixed line never asks value, and the last
// colour drops its comma to keep the JSON valid.
QByteArray ExpectedThemeFile(const std::function<QString(const char*)>& value) {
    auto line = [&](const char* key, bool last = false) {
        return QByteArray("        \"") + key + "\":\"" + value(key).toUtf8() +
               (last ? "\"\n" : "\",\n");
    };
    return QByteArray("{\n    \"extends\":\"quelt-default\",\n    \"colors\":{\n \n") +
           line("content") + line("clear") + line("panel") + line("gutter") + line("knob") +
           line("hover") + line("active") + "\n\n" + line("text-default") + line("text-highlight") +
           line("text-disabled") + line("text-background") + "\n" + line("textview-cursor") +
           line("textview-selection") + "\n" + "        \"textview-color0\":\"#000000\",\n" +
           line("textview-color1") + line("textview-color2") + line("textview-color3") +
           line("textview-color4") + line("textview-color5") + line("textview-color6") +
           line("textview-color7", true) + "    }\n}\n";
}
