/*
 * Builds the runtime class records of the four controls, makes the Qt widget for each and carries
 * settings and events between the two. Each `__Lookup` fills its record on the first call and
 * returns the same one afterwards. Settings flow outwards: `SettingsApplied` runs the base class
 * first, then copies the members to the widget, or leaves it at that when there is none. Events
 * flow inwards: a press or click reaches `RaiseMouseDown` or `RaiseAction`, which looks up the
 * binding and runs its stub through `RuntimeDispatch`.
 */
#include "framework/controls/Controls.h"

#include <QApplication>
#include <QLabel>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <cmath>

#include "framework/controls/Window.h"
#include "framework/runtime/Run.h"

namespace {

// T needs its own Q_OBJECT, or staticMetaObject would be the base's and the wrong properties would
// be listed. The loop starts at propertyOffset(), the first property T itself declares; for Canvas
// it adds five names, UseFocusRing to EraseBackground, and none of RectControl's.
template <class T>
ClassRecord* MakeControlClass(const char* name, const ClassRecord* base,
                              std::initializer_list<const char*> ownEvents) {
    ClassRecord* record = RuntimeNewClass(base);
    record->name = name;
    record->meta = &T::staticMetaObject;
    record->instanceSize = sizeof(T);
    record->factory = [] { return static_cast<Object*>(new T); };
    for (const char* e : ownEvents) record->events.push_back(e);
    const QMetaObject* meta = record->meta;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        record->properties.push_back(meta->property(i).name());
    return record;
}

// The result is opaque: QColor built from three numbers has an alpha of 255.
QColor ToQColor(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// Reads the owner's colours and border afresh at each paint, so a changed member needs only an
// update(). The owner is a bare pointer and must outlive the widget's events.
class RectangleView : public QWidget {
  public:
    RectangleView(Rectangle* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int w = width(), h = height();
        // Half the shorter side is the limit, so opposite edges cannot overlap: a width of 5 in a
        // 10 by 6 widget becomes 3. A negative width becomes 0, which draws no border.
        const int b = std::clamp(m_owner->m_BorderWidth, 0, std::min(w, h) / 2);
        p.fillRect(rect(), ToQColor(m_owner->m_FillColor));
        if (b > 0) {
            const QColor tl = ToQColor(m_owner->m_TopLeftColor);
            const QColor br = ToQColor(m_owner->m_BottomRightColor);
            // The order decides the corners: top and left are painted last, so the top-right and
            // bottom-left corners take the top-left colour.
            p.fillRect(0, h - b, w, b, br);  // bottom
            p.fillRect(w - b, 0, b, h, br);  // right
            p.fillRect(0, 0, w, b, tl);      // top
            p.fillRect(0, 0, b, h, tl);      // left
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        // QWidget's own handler ignores the press, which lets it travel on to the parent widget.
        if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
        const QPoint at = event->position().toPoint();
        // Accepted either way: the press was on the swatch.
        m_owner->RaiseMouseDown(at.x(), at.y());
        event->accept();
    }

  private:
    Rectangle* m_owner;
};

}  // namespace

int RuntimeSystemFontPixelSize() { return 11; }

namespace {
// Larger sizes cannot be drawn (and some could not even be counted in pixels).
constexpr float kLargestTextSize = 1000.0f;
}  // namespace

QFont RuntimeResolveFont(const QString& name, float size, FontUnits unit, bool bold, bool italic,
                         bool underline) {
    // Starting from the application's font keeps the desktop family when the name is empty or one
    // of the two system names.
    QFont font = QApplication::font();
    if (!name.isEmpty() && name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0 &&
        name.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) != 0) {
        font.setFamily(name);
    }
    // Written as a negation so that NaN, for which every comparison is false, also gets the
    // standard size. Infinity is caught by the second test.
    if (!(size > 0) || !std::isfinite(size)) {
        font.setPixelSize(RuntimeSystemFontPixelSize());
    } else {
        size = std::min(size, kLargestTextSize);
        switch (unit) {
            case FontUnits::Pixel:
                // Qt needs a pixel size above 0, and 0.4 would round to 0.
                font.setPixelSize(std::max(1, qRound(size)));
                break;
            case FontUnits::Inch:
                // An inch is 72 points, so 0.5 gives 36. The limit is applied again because the
                // conversion can exceed it: 1000 inches would be 72000 points.
                font.setPointSizeF(std::min(size * 72.0f, kLargestTextSize));
                break;
            case FontUnits::Millimeter:
                font.setPointSizeF(std::min(size * 72.0f / 25.4f, kLargestTextSize));
                break;
            case FontUnits::Default:
            case FontUnits::Point:
                font.setPointSizeF(size);
                break;
        }
    }
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Canvas

const ClassRecord* Canvas::__Lookup() {
    static ClassRecord* record = nullptr;
    if (record == nullptr) record = MakeControlClass<Canvas>("Canvas", RectControl::__Lookup(), {});
    return record;
}

QWidget* Canvas::MakeView(QWidget* parent) { return new QWidget(parent); }

Qt::FocusPolicy Canvas::FocusPolicyFor() const {
    return m_AcceptFocus ? Qt::StrongFocus : Qt::NoFocus;
}

void Canvas::SettingsApplied() {
    RectControl::SettingsApplied();
    // The widget fills its own background only when the canvas is opaque and also asks for
    // erasing.
    if (View() != nullptr) View()->setAutoFillBackground(!m_Transparent && m_EraseBackground);
}

// Label

const ClassRecord* Label::__Lookup() {
    static ClassRecord* record = nullptr;
    if (record == nullptr) record = MakeControlClass<Label>("Label", RectControl::__Lookup(), {});
    return record;
}

QWidget* Label::MakeView(QWidget* parent) { return new QLabel(parent); }

Qt::FocusPolicy Label::FocusPolicyFor() const { return Qt::NoFocus; }

QFont Label::Font() const {
    return RuntimeResolveFont(m_TextFont, m_TextSize, m_TextUnit, m_Bold, m_Italic, m_Underline);
}

void Label::SettingsApplied() {
    RectControl::SettingsApplied();
    auto* label = static_cast<QLabel*>(View());
    if (label == nullptr) return;
    // Plain text is set before the text itself, so markup in Text is shown as typed. The
    // comparisons here and below spare the label needless work when the settings are applied
    // again.
    if (label->textFormat() != Qt::PlainText) label->setTextFormat(Qt::PlainText);
    if (label->text() != m_Text) label->setText(m_Text);
    const QFont font = Font();
    if (label->font() != font) label->setFont(font);
    label->setWordWrap(m_MultiLine);
    Qt::Alignment h = Qt::AlignLeft;
    // 2 centres and 3 aligns right; every other value stays left.
    if (m_TextAlign == 2) h = Qt::AlignHCenter;
    if (m_TextAlign == 3) h = Qt::AlignRight;
    label->setAlignment(h | (m_MultiLine ? Qt::AlignTop : Qt::AlignVCenter));
    label->setTextInteractionFlags(m_Selectable ? Qt::TextSelectableByMouse
                                                : Qt::NoTextInteraction);
    // Equal flags mean the label is in the opposite state to the one wanted.
    if (label->autoFillBackground() == m_Transparent) label->setAutoFillBackground(!m_Transparent);
    const QColor text = ToQColor(m_TextColor);
    if (label->palette().color(QPalette::WindowText) != text) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, text);
        label->setPalette(p);
    }
}

// Rectangle

const ClassRecord* Rectangle::__Lookup() {
    static ClassRecord* record = nullptr;
    if (record == nullptr) {
        record = MakeControlClass<Rectangle>("Rectangle", RectControl::__Lookup(),
                                             {"MouseDown", "MouseDrag", "MouseUp"});
    }
    return record;
}

QWidget* Rectangle::MakeView(QWidget* parent) { return new RectangleView(this, parent); }

Qt::FocusPolicy Rectangle::FocusPolicyFor() const { return Qt::NoFocus; }

void Rectangle::SettingsApplied() {
    RectControl::SettingsApplied();
    // The properties write the members directly, without SetFillColor, so the repaint has to be
    // asked for here.
    if (View() != nullptr) View()->update();
}

void Rectangle::SetFillColor(Color color) {
    RuntimeCheckUIThread("Rectangle.FillColor");
    m_FillColor = color;
    // update() only queues a paint, so several changes in a row can be drawn at once.
    if (View() != nullptr) View()->update();
}

bool Rectangle::RaiseMouseDown(qint32 x, qint32 y) {
    const Binding* b = FindBinding(kEventMouseDown);
    if (b == nullptr) return false;
    struct Call {
        const Binding* binding;
        Rectangle* sender;
        qint32 x, y;
        // The result starts as false, the same answer as when no handler is bound. This struct is
        // on the stack, so the dispatch must finish with it before returning.
        bool result;
    } call{b, this, x, y, false};
    // Keep the delegate alive even if the handler goes away while it runs.
    std::shared_ptr<Delegate> keep = b->delegate;
    RuntimeDispatch(
        [](void* p) {
            auto* c = static_cast<Call*>(p);
            // The cast must match the signature the stub was made with. The binding is read before
            // the handler starts and not touched afterwards.
            c->result = reinterpret_cast<MouseDownStub>(c->binding->stub)(c->sender, c->x, c->y);
        },
        &call);
    return call.result;
}

// PushButton

const ClassRecord* PushButton::__Lookup() {
    static ClassRecord* record = nullptr;
    if (record == nullptr) {
        record = MakeControlClass<PushButton>(
            "PushButton", RectControl::__Lookup(),
            {"Action", "GotFocus", "LostFocus", "MouseDown", "MouseUp"});
    }
    return record;
}

QWidget* PushButton::MakeView(QWidget* parent) {
    auto* button = new QPushButton(parent);
    // Otherwise Qt could make the button a dialog's default when it gains focus; only m_Default
    // should decide that.
    button->setAutoDefault(false);
    // Naming this as the context ends the connection when the control is destroyed.
    QObject::connect(button, &QPushButton::clicked, this, [this] { RaiseAction(); });
    return button;
}

void PushButton::SettingsApplied() {
    RectControl::SettingsApplied();
    auto* button = static_cast<QPushButton*>(View());
    if (button == nullptr) return;
    button->setText(m_Caption);
    button->setDefault(m_Default);
    button->setFont(
        RuntimeResolveFont(m_TextFont, m_TextSize, m_TextUnit, m_Bold, m_Italic, m_Underline));
}

void PushButton::Press() {
    if (auto* button = static_cast<QPushButton*>(View())) {
        // click() emits clicked, which leads to RaiseAction, so calling that here as well would
        // raise the action twice. Qt ignores click() on a disabled button.
        button->click();
    } else {
        RaiseAction();
    }
}

void PushButton::RaiseAction() {
    const Binding* b = FindBinding(kEventAction);
    if (b == nullptr) return;
    struct Call {
        const Binding* binding;
        PushButton* sender;
    } call{b, this};
    // This copy keeps the delegate alive if the handler removes its own binding.
    std::shared_ptr<Delegate> keep = b->delegate;
    RuntimeDispatch(
        [](void* p) {
            auto* c = static_cast<Call*>(p);
            reinterpret_cast<ActionStub>(c->binding->stub)(c->sender);
        },
        &call);
}
