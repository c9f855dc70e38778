#include "tests/support/TestSupport.h"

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
#include <gtest/gtest.h>

void AnswerNextModal(std::function<bool(QWidget*)> answer, int timeoutMs) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && answer(modal)) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal dialog was answered in time";
            if (modal != nullptr) modal->close();
        }
    });
    timer->start();
}

void AnswerColourPicker(QColor colour, QString* seenTitle, QColor* seenStart) {
    AnswerNextModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        if (dialog == nullptr) return false;
        if (seenTitle != nullptr) *seenTitle = dialog->windowTitle();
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
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            *offeredName = edit != nullptr ? edit->text() : QString();
        }
        if (path.isEmpty()) {
            dialog->reject();
            return true;
        }
        // Qt asks before replacing a file; say yes.
        QTimer::singleShot(0, [] {
            AnswerNextModal(
                [](QWidget* m) {
                    auto* box = qobject_cast<QMessageBox*>(m);
                    if (box == nullptr) return false;
                    box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click()
                                                  : box->accept();
                    return true;
                },
                300);
        });
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
        return true;
    });
}

void AnswerMessageBox(QString* text) {
    AnswerNextModal([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) return false;
        if (text != nullptr) *text = box->text();
        box->accept();
        return true;
    });
}

void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (t.elapsed() < ms);
}

QByteArray ReadFileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
