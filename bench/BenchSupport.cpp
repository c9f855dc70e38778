/*
 * Empties Qt's event queue between timed passes, and turns widget trees into text that can be
 * compared. DescribeTree walks a tree depth first through Describe, and FirstDifference sets two
 * such lists side by side by index, so the order of the children counts as much as their
 * properties.
 */
#include "bench/BenchSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

void DrainEvents() {
    // processEvents alone does not carry out deleteLater() requests, so these are sent explicitly;
    // nullptr means for every receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
QString Rect(const QRect& r) {
    // A 600 by 748 rectangle at 10,20 gives "10,20 600x748".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void Describe(const QWidget* w, int depth, QStringList& out) {
    QString line =
        QString(depth * 2, QLatin1Char(' ')) + QLatin1String(w->metaObject()->className());
    // isHidden tells of the widget's own state: a child that was not hidden itself reads 0 even
    // while its parent is not on screen.
    line += QStringLiteral(
                " geometry=%1 hidden=%2 enabled=%3 focus=%4 tip=\"%5\" autofill=%6 font=%7 "
                "windowText=%8")
                .arg(Rect(w->geometry()))
                .arg(w->isHidden())
                .arg(w->isEnabled())
                .arg(int(w->focusPolicy()))
                .arg(w->toolTip())
                .arg(w->autoFillBackground())
                .arg(w->font().toString())
                .arg(w->palette().color(QPalette::WindowText).name());
    // Flags, title, size limits and position on screen matter for a top-level widget, so a child's
    // line leaves them out. The flags are written in base 16.
    if (w->isWindow()) {
        line += QStringLiteral(" flags=%1 title=\"%2\" min=%3x%4 max=%5x%6 pos=%7,%8 visible=%9")
                    .arg(int(w->windowFlags()), 0, 16)
                    .arg(w->windowTitle())
                    .arg(w->minimumWidth())
                    .arg(w->minimumHeight())
                    .arg(w->maximumWidth())
                    .arg(w->maximumHeight())
                    .arg(w->x())
                    .arg(w->y())
                    .arg(w->isVisible());
        line += QStringLiteral(" quitOnClose=%1").arg(w->testAttribute(Qt::WA_QuitOnClose));
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        line += QStringLiteral(" label=\"%1\" format=%2 align=%3 wrap=%4 interaction=%5")
                    .arg(label->text())
                    .arg(int(label->textFormat()))
                    .arg(int(label->alignment()))
                    .arg(label->wordWrap())
                    .arg(int(label->textInteractionFlags()));
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        line += QStringLiteral(" caption=\"%1\" default=%2 autoDefault=%3")
                    .arg(button->text())
                    .arg(button->isDefault())
                    .arg(button->autoDefault());
    }
    out << line;
    for (const QObject* child : w->children()) {
        // children() can also hold objects that are not widgets, such as layouts; the cast passes
        // over them.
        if (const auto* cw = qobject_cast<const QWidget*>(child)) Describe(cw, depth + 1, out);
    }
}
}  // namespace

QStringList DescribeTree(const QWidget* top) {
    QStringList out;
    Describe(top, 0, out);
    return out;
}

QString FirstDifference(const QStringList& a, const QStringList& b) {
    // Runs to the end of the longer list, so a tree with extra widgets at its end still differs:
    // with 3 lines against 4, index 3 compares "(nothing)" with the fourth line.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("(nothing)");
        const QString y = i < b.size() ? b[i] : QStringLiteral("(nothing)");
        if (x != y)
            return QStringLiteral("widget %1:\n  framework: %2\n  floor:     %3").arg(i).arg(x, y);
    }
    return {};
}
