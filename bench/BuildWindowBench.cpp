// Building the window: what start-up does (MainWindow_MainWindow(): a new MainWindow whose
// Constructor raises CreateControls and Layout), then destroying it; against the same 43 Qt
// widgets with the same texts, geometry, fonts and parents, shown the same way, built directly.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "bench/BenchSupport.h"
#include "framework/controls/Classes.h"
#include "framework/runtime/Run.h"
#include "ui/ControlTable.h"
#include "ui/MainWindow.h"

namespace {

// A swatch painted as the framework paints a Rectangle: white, with a one-pixel black border.
class FloorSwatch : public QWidget {
  public:
    using QWidget::QWidget;
    QColor fill = Qt::white;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), fill);
        p.setPen(Qt::black);
        // A one-pixel pen outlines one pixel more than the rectangle's width and height, so both
        // are cut by one: a 20 by 10 swatch is drawn as 19 by 9 and its right and bottom edges
        // stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Accepting the press keeps Qt from passing it on to the parent widget.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

// The window as a program written straight on Qt would make it, from the same table.
QWidget* BuildFloorWindow() {
    // CustomizeWindowHint turns off the default decorations, so the hints listed here decide what
    // the title bar offers; a maximise button is not among them.
    const Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::WindowMinimizeButtonHint;
    auto* window = new QWidget(nullptr, flags);
    window->setWindowTitle(QStringLiteral("Orvane Basic Theme Tool"));
    window->setFixedSize(600, 748);

    QFont font = QApplication::font();
    font.setPixelSize(11);
    const ControlEntry& canvasEntry = kControlTable[0];
    QWidget* canvas = nullptr;
    // Depends on the table's order: entry 0 is the canvas, and it must come before the entries
    // that sit in it, because canvas is null until its turn and a null parent would make a
    // separate window.
    for (const ControlEntry& c : kControlTable) {
        const bool inCanvas = *c.initialParent != '\0';
        QWidget* parent = inCanvas ? canvas : window;
        // The table holds window coordinates, while a child widget's are relative to its parent.
        // With the canvas at 20,30, an entry at 50,70 that sits in it is placed at 30,40.
        const QRect at(c.left - (inCanvas ? canvasEntry.left : 0),
                       c.top - (inCanvas ? canvasEntry.top : 0), c.width, c.height);
        switch (c.kind) {
            case ControlKind::Canvas:
                canvas = new QWidget(window);
                canvas->setGeometry(at);
                break;
            case ControlKind::Label: {
                auto* label = new QLabel(QString::fromUtf8(c.text), parent);
                // The format, the interaction flags and the background fill all appear in
                // DescribeTree, so a change to one of them here must match the framework's labels
                // or the benchmarks stop.
                label->setTextFormat(Qt::PlainText);
                label->setTextInteractionFlags(Qt::NoTextInteraction);
                label->setFont(font);
                label->setAutoFillBackground(true);
                label->setGeometry(at);
                break;
            }
            case ControlKind::Rectangle: {
                auto* swatch = new FloorSwatch(parent);
                swatch->setGeometry(at);
                break;
            }
            case ControlKind::PushButton: {
                auto* button = new QPushButton(QString::fromUtf8(c.text), parent);
                // With autoDefault off, the table's flag alone decides which button is the
                // default.
                button->setAutoDefault(false);
                button->setDefault(c.isDefault);
                button->setFocusPolicy(Qt::TabFocus);
                button->setFont(font);
                button->setGeometry(at);
                // Does nothing when clicked; it gives the floor the cost of one signal connection
                // per button.
                QObject::connect(button, &QPushButton::clicked, button, [] {});
                break;
            }
        }
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window in the part of the screen left free by panels: an area of 1920 by
        // 1040 at 0,0 gives 660,146. The window's frame is not counted.
        window->move(area.x() + (area.width() - 600) / 2, area.y() + (area.height() - 748) / 2);
    }
    window->show();
    return window;
}

// Once per run: the floor must build what the framework builds.
bool FloorMatches(benchmark::State& state) {
    // The lambda runs on the first call and the static keeps its result, so later calls from
    // either benchmark reuse the answer without building windows again.
    static const QString difference = [] {
        MainWindow* framework = MainWindow_MainWindow();
        const QStringList a = DescribeTree(framework->View());
        // The description is plain text, so the window can go before the floor's is built.
        RuntimeDestroyObject(framework);
        QWidget* floor = BuildFloorWindow();
        const QStringList b = DescribeTree(floor);
        delete floor;
        DrainEvents();
        return FirstDifference(a, b);
    }();
    if (!difference.isEmpty()) state.SkipWithError(qPrintable("the floor differs: " + difference));
    return difference.isEmpty();
}

void BM_BuildWindow(benchmark::State& state) {
    // FloorMatches has already set the error; returning before the loop means no time is taken
    // against a floor that builds something else.
    if (!FloorMatches(state)) return;
    for (auto _ : state) {
        MainWindow* window = MainWindow_MainWindow();
        benchmark::DoNotOptimize(window);
        RuntimeDestroyObject(window);
        // What building and destroying left in the queue is delivered off the clock, so it neither
        // counts nor piles up from one pass to the next.
        state.PauseTiming();
        DrainEvents();
        state.ResumeTiming();
    }
}

void BM_BuildWindow_Floor(benchmark::State& state) {
    if (!FloorMatches(state)) return;
    for (auto _ : state) {
        QWidget* window = BuildFloorWindow();
        benchmark::DoNotOptimize(window);
        // Takes the whole tree with it: the other widgets descend from the window, and a Qt parent
        // deletes its children.
        delete window;
        state.PauseTiming();
        DrainEvents();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildWindow_Floor)->Unit(benchmark::kMicrosecond);
