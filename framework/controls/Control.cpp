#include "framework/controls/Control.h"

#include <QMetaProperty>
#include <QWidget>

#include "framework/controls/Window.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Run.h"

namespace {
void AddOwnProperties(ClassRecord* record, const QMetaObject* meta) {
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

const Control::Binding* Control::FindBinding(int event) const {
    for (const Binding& b : m_bindings) {
        if (b.event == event) return &b;
    }
    return nullptr;
}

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
    if (m_view != nullptr) return;
    Window* w = OwnerWindow();
    if (w == nullptr || w->View() == nullptr) {
        throw NilObjectException(QStringLiteral("A control needs a window to be made in."));
    }
    QWidget* view = MakeView(w->View());
    view->setFocusPolicy(Qt::NoFocus);
    m_view = view;
}

Qt::FocusPolicy RectControl::FocusPolicyFor() const {
    return m_TabStop ? Qt::TabFocus : Qt::NoFocus;
}

RectControl* RectControl::ParentControl() const {
    if (m_InitialParent.isEmpty() || OwnerWindow() == nullptr) return nullptr;
    return qobject_cast<RectControl*>(OwnerWindow()->_ControlByName(m_InitialParent));
}

void RectControl::SettingsApplied() {
    QWidget* view = View();
    if (view == nullptr) return;
    QWidget* parentView = OwnerWindow() != nullptr ? OwnerWindow()->View() : nullptr;
    QPoint origin(0, 0);
    if (!m_InitialParent.isEmpty()) {
        RectControl* parent = ParentControl();
        if (parent == nullptr || parent == this || parent->View() == nullptr) {
            throw RuntimeException(
                QStringLiteral("The control %1 names %2 as its parent, but the window has no such "
                               "control.")
                    .arg(m_Name, m_InitialParent));
        }
        parentView = parent->View();
        // Every position is in window coordinates; a child widget's is relative to its parent.
        origin = QPoint(parent->m_Left, parent->m_Top);
    }
    if (parentView != nullptr && view->parentWidget() != parentView) view->setParent(parentView);
    view->setGeometry(m_Left - origin.x(), m_Top - origin.y(), m_Width, m_Height);
    view->setEnabled(m_Enabled);
    view->setToolTip(m_HelpTag);
    view->setFocusPolicy(FocusPolicyFor());
    view->setVisible(m_Visible);
}
