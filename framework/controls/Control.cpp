/*
 * Gives controls their class records, their event bindings and, for a RectControl, the Qt widget
 * behind it. A RectControl comes up in two steps: Constructor checks the window and marks the
 * control ready, then SettingsApplied makes the widget inside its parent's and passes on geometry
 * and state. When a child is applied before its parent, EnsureView makes the parent's widget
 * early.
 */
#include "framework/controls/Control.h"

#include <QMetaProperty>
#include <QWidget>
#include <algorithm>

#include "framework/controls/Window.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Run.h"

namespace {
void AddOwnProperties(ClassRecord* record, const QMetaObject* meta) {
    // propertyOffset is the index of the first property the class itself declares, so inherited
    // ones are not listed again.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        record->properties.push_back(meta->property(i).name());
}
}  // namespace

const ClassRecord* Control::__Lookup() {
    static ClassRecord* record = nullptr;
    if (record != nullptr) return record;
    record = RuntimeNewClass(nullptr);
    record->name = "Control";
    record->meta = &Control::staticMetaObject;
    record->instanceSize = sizeof(Control);
    record->events = {"Close", "CreatePane", "Open"};
    AddOwnProperties(record, record->meta);
    return record;
}

// Keeps at most one binding per event: a second handler for the same event replaces the first,
// stub and delegate together.
void Control::AddEventHandler(int event, AnyRoutine stub, std::shared_ptr<Delegate> delegate) {
    for (Binding& b : m_bindings) {
        if (b.event == event) {
            b.stub = stub;
            b.delegate = std::move(delegate);
            return;
        }
    }
    m_bindings.push_back({event, stub, std::move(delegate)});
}

// Returns null when the event has no handler. The pointer leads into m_bindings, so do not keep it
// across a call that may add a binding.
const Control::Binding* Control::FindBinding(int event) const {
    for (const Binding& b : m_bindings) {
        if (b.event == event) return &b;
    }
    return nullptr;
}

// Takes 64-bit values so that callers can subtract coordinates without overflow, and limits them
// before narrowing to int. Left and top may be negative, but a width of -5 becomes 0.
QRect RuntimeWidgetRect(qint64 left, qint64 top, qint64 width, qint64 height) {
    // Qt's widgets hold sizes up to QWIDGETSIZE_MAX; keep every edge representable.
    auto clamp = [](qint64 v, qint64 lo, qint64 hi) { return int(std::clamp(v, lo, hi)); };
    return QRect(clamp(left, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                 clamp(top, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), clamp(width, 0, QWIDGETSIZE_MAX),
                 clamp(height, 0, QWIDGETSIZE_MAX));
}

// Also deletes any widgets still parented inside this one. If no widget was made, the pointer is
// null and delete does nothing.
RectControl::~RectControl() { delete View(); }

QWidget* RectControl::View() const { return static_cast<QWidget*>(m_view.data()); }

const ClassRecord* RectControl::__Lookup() {
    static ClassRecord* record = nullptr;
    if (record != nullptr) return record;
    record = RuntimeNewClass(Control::__Lookup());
    record->name = "RectControl";
    record->meta = &RectControl::staticMetaObject;
    record->instanceSize = sizeof(RectControl);
    for (const char* e :
         {"ConstructContextualMenu", "ContextualMenuAction", "DragEnter", "DragExit", "DragOver",
          "DropObject", "KeyDown", "KeyUp", "MouseEnter", "MouseExit", "MouseMove", "MouseWheel"}) {
        record->events.push_back(e);
    }
    AddOwnProperties(record, record->meta);
    return record;
}

void RectControl::Constructor() {
    RuntimeCheckUIThread("RectControl.Constructor");
    Window* w = OwnerWindow();
    if (w == nullptr || w->View() == nullptr) {
        throw NilObjectException(QStringLiteral("A control needs a window to be made in."));
    }
    // Until this is set, EnsureView makes nothing and SettingsApplied returns at once.
    m_constructed = true;
}

// Makes the widget if there is none yet, directly in the window and without focus. If the control
// has a parent of its own, its later SettingsApplied moves the widget there. Returns null before
// Constructor has run or when the window has no view.
QWidget* RectControl::EnsureView() {
    if (m_view == nullptr && m_constructed && OwnerWindow() != nullptr && OwnerWindow()->View()) {
        QWidget* view = MakeView(OwnerWindow()->View());
        view->setFocusPolicy(Qt::NoFocus);
        m_view = view;
    }
    return View();
}

Qt::FocusPolicy RectControl::FocusPolicyFor() const {
    // TabFocus lets the Tab key reach the control, but a click does not give it focus.
    return m_TabStop ? Qt::TabFocus : Qt::NoFocus;
}

// Null can mean that no parent is named, that there is no window, or that the name does not lead
// to a RectControl. SettingsApplied tests m_InitialParent first to tell these apart.
RectControl* RectControl::ParentControl() const {
    if (m_InitialParent.isEmpty() || OwnerWindow() == nullptr) return nullptr;
    return qobject_cast<RectControl*>(OwnerWindow()->_ControlByName(m_InitialParent));
}

// May run more than once: the first run makes the widget, later ones adjust or move it.
void RectControl::SettingsApplied() {
    if (!m_constructed || OwnerWindow() == nullptr || OwnerWindow()->View() == nullptr) return;
    QWidget* view = View();
    QWidget* parentView = OwnerWindow()->View();
    QPoint origin(0, 0);
    if (!m_InitialParent.isEmpty()) {
        RectControl* parent = ParentControl();
        if (parent == nullptr || parent->EnsureView() == nullptr) {
            throw RuntimeException(
                QStringLiteral("The control %1 names %2 as its parent, but the window has no such "
                               "control.")
                    .arg(m_Name, m_InitialParent));
        }
        // Refuses a loop, which a widget tree cannot hold. If A holds B and A is then told to sit
        // in B, A's widget is an ancestor of B's and this throws before anything is moved.
        if (parent == this || (view != nullptr && view->isAncestorOf(parent->View()))) {
            throw RuntimeException(QStringLiteral("The control %1 cannot sit inside %2, which it "
                                                  "holds itself.")
                                       .arg(m_Name, m_InitialParent));
        }
        parentView = parent->View();
        // Every position is in window coordinates; a child widget's is relative to its parent.
        origin = QPoint(parent->m_Left, parent->m_Top);
    }
    if (view == nullptr) {
        // Made in place: moving a widget into another later costs more than making it.
        view = MakeView(parentView);
        m_view = view;
    } else if (view->parentWidget() != parentView) {
        // Qt hides a widget when its parent changes; the visibility step at the end shows it again
        // where needed.
        view->setParent(parentView);
    }
    // Widened to 64 bits because the difference of two far-apart ints can overflow. A control at
    // left 120 in a parent at left 100 gets x = 20.
    view->setGeometry(RuntimeWidgetRect(qint64(m_Left) - origin.x(), qint64(m_Top) - origin.y(),
                                        m_Width, m_Height));
    // Each setting is handed on only when it changes something: every change is an event.
    if (view->testAttribute(Qt::WA_ForceDisabled) == m_Enabled) view->setEnabled(m_Enabled);
    if (view->toolTip() != m_HelpTag) view->setToolTip(m_HelpTag);
    // Replaces the NoFocus that EnsureView sets, and follows a changed m_TabStop.
    view->setFocusPolicy(FocusPolicyFor());
    // hide() marks the widget as hidden on purpose, so it stays hidden when its parent is shown
    // later.
    if (!m_Visible) {
        view->hide();
    } else if (view->isHidden() &&
               (view->testAttribute(Qt::WA_WState_ExplicitShowHide) || parentView->isVisible())) {
        // A child shows with its parent unless it was hidden, or the parent is already up.
        view->show();
    }
}
