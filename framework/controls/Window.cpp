/*
 * Runs top-level windows from creation to destruction. RuntimeNewObject makes the object without a
 * widget; Constructor adds the widget, enters the window in two shared tables and raises
 * CreateControls and Layout. Settings wait in plain members until SettingsApplied carries them to
 * the widget, and it returns early while there is none. Return, Escape and close requests arrive
 * at the widget and are passed to its owner. TearDown undoes all this and must take the window out
 * of both tables, because the front-window search and the shutdown loop dereference what they find
 * there.
 */
#include "framework/controls/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "framework/controls/Application.h"
#include "framework/controls/Classes.h"
#include "framework/controls/Control.h"
#include "framework/controls/Controls.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Run.h"

namespace {

// Windows that have been given a widget, oldest first; the list does not own them.
// RuntimeFrontWindowView and RuntimeDestroyAllWindows both work from the back, so the newest
// window comes first.
std::vector<Window*>& HeldWindows() {
    static std::vector<Window*> windows;
    return windows;
}

// Maps a class name to its implicit window. A second window of the same class replaces the first
// here, and the first is not put back when the second goes.
QHash<QString, Window*>& ImplicitWindows() {
    static QHash<QString, Window*> windows;
    return windows;
}

// Matches by pointer and not by class name, because the entry under this window's class may by now
// belong to a newer window. A window in neither table is left alone without error, which a
// repeated TearDown relies on.
void ReleaseWindow(Window* window) {
    auto& held = HeldWindows();
    held.erase(std::remove(held.begin(), held.end(), window), held.end());
    for (auto it = ImplicitWindows().begin(); it != ImplicitWindows().end();) {
        it = it.value() == window ? ImplicitWindows().erase(it) : std::next(it);
    }
}

class WindowView : public QWidget {
  public:
    explicit WindowView(Window* owner) : m_owner(owner) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        // These are exact comparisons, so Shift+Return goes straight to QWidget. The keypad's
        // Enter arrives with KeypadModifier set, hence the second case.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            // The key is swallowed only if a button was pressed; otherwise it goes on to QWidget.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
                m_owner->PressDefaultButton(false))
                return;
            if (key == Qt::Key_Escape && m_owner->PressDefaultButton(true)) return;
        }
        QWidget::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        // The window goes once the close has been handled; destroying it here would pull the
        // widget out from under Qt.
        Window* owner = m_owner;
        // The owner is also the timer's context object, so Qt drops the call if the window is
        // destroyed by another route first. Without it, the lambda would destroy the window a
        // second time.
        QTimer::singleShot(0, owner, [owner] { RuntimeDestroyObject(owner); });
    }

  private:
    Window* m_owner;
};

// Names for reflection only: Window::__Lookup makes one table entry and one method entry from each
// string, with nothing to invoke behind them.
const char* const kOperations[] = {"AcceptFileDrop",
                                   "AcceptMacDataDrop",
                                   "AcceptPictureDrop",
                                   "AcceptRawDataDrop",
                                   "AcceptTextDrop",
                                   "BitmapForCaching",
                                   "Close",
                                   "Constructor",
                                   "Control",
                                   "DrawInto",
                                   "FocusNext",
                                   "FocusPrevious",
                                   "Hide",
                                   "Invalidate",
                                   "Invalidate",
                                   "Maximize",
                                   "Minimize",
                                   "Operator_Convert",
                                   "Refresh",
                                   "RefreshRect",
                                   "Restore",
                                   "SetFocus",
                                   "Show",
                                   "ShowModal",
                                   "ShowModalWithin",
                                   "ShowWithin",
                                   "TrueWindow",
                                   "UpdateNow",
                                   "Window",
                                   "_AddControl",
                                   "_AddMenuHandler",
                                   "_ControlByName",
                                   "_ControlByNameIndex",
                                   "_DependencyList",
                                   "_Move",
                                   "__New"};

// The order matters, because ClassRecord::EventNumber returns a position in this list: Activate is
// 0, CancelClose 1, CreateControls 4. Derived classes copy the list to the front of their own, so
// a name inserted here shifts the numbers after it for them too.
const char* const kEvents[] = {
    "Activate",   "CancelClose", "Close",     "ContentsChanged", "CreateControls",  "Deactivate",
    "DragEnter",  "DragExit",    "DragOver",  "DropObject",      "EnableMenuItems", "KeyDown",
    "KeyUp",      "Layout",      "Maximize",  "Minimize",        "MouseDown",       "MouseDrag",
    "MouseEnter", "MouseExit",   "MouseMove", "MouseUp",         "MouseWheel",      "Moved",
    "Open",       "Paint",       "Resized",   "Resizing",        "Restore"};

// Fills in types for three methods and leaves the others without parameters or result. The whole
// name is compared, so _ControlByNameIndex does not pick up the types of _ControlByName.
MethodInfo WindowMethod(const char* name) {
    MethodInfo info{name, {}, {}, "public", {}};
    const QByteArray n(name);
    if (n == "_AddControl") info.parameterTypes = {"String", "Object"};
    if (n == "_ControlByName") {
        info.parameterTypes = {"String"};
        info.resultType = "Object";
    }
    if (n == "__New") {
        info.parameterTypes = {"Class"};
        info.resultType = "Object";
    }
    return info;
}

}  // namespace

Window::Window() = default;

// The QPointer becomes null when the widget is deleted, so callers get null before Constructor and
// after TearDown. The cast is valid because Constructor stores nothing but a WindowView.
QWidget* Window::View() const { return static_cast<QWidget*>(m_view.data()); }

// Covers a window deleted without RuntimeDestroyObject. After RuntimeDestroyObject, the record's
// cleanup has already run TearDown, and this call finds empty lists and a null widget.
Window::~Window() { TearDown(); }

// Builds the record on the first call and returns the same one afterwards. The events and
// properties must be complete before a derived class is made, since RuntimeNewClass copies them at
// that moment.
const ClassRecord* Window::__Lookup() {
    static ClassRecord* record = nullptr;
    if (record != nullptr) return record;
    record = RuntimeNewClass(nullptr);
    record->name = "Window";
    record->meta = &Window::staticMetaObject;
    record->instanceSize = sizeof(Window);
    record->factory = [] { return static_cast<Object*>(new Window); };
    record->cleanup = [](Object* self) { static_cast<Window*>(self)->TearDown(); };
    auto& table = RuntimeNewVtable(record, std::size(kOperations));
    for (const char* op : kOperations) {
        // A null meta and index -1 make Invokable() false, so RuntimeInvokeOperation refuses these
        // names unless a derived class supplies its own entry.
        table.push_back({op, {}, nullptr, -1});
        record->methods.push_back(WindowMethod(op));
    }
    for (const char* e : kEvents) record->events.push_back(e);
    const QMetaObject* meta = &Window::staticMetaObject;
    // Starting at propertyOffset leaves out inherited properties such as QObject's objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        record->properties.push_back(meta->property(i).name());
    return record;
}

void Window::Constructor() {
    RuntimeCheckUIThread("Window.Constructor");
    // A repeated call keeps the existing widget and table entries, but still raises the two events
    // below.
    if (m_view == nullptr) {
        auto* view = new WindowView(this);
        view->setAttribute(Qt::WA_QuitOnClose, true);
        m_view = view;
        HeldWindows().push_back(this);
        // The class is set by RuntimeNewObject; a window made with plain new has none and gets no
        // implicit entry.
        if (ClassOf() != nullptr)
            ImplicitWindows().insert(QString::fromUtf8(ClassOf()->name), this);
    }
    RuntimeTrace("Window.Constructor", this);
    // Controls first, so that the frame's Visible setting shows a complete window.
    for (const char* event : {"CreateControls", "Layout"}) {
        // Null when neither the class nor a base implements the event, as with a plain Window; the
        // event is then skipped.
        const OperationEntry* op =
            ClassOf() != nullptr ? ClassOf()->EventOperation(event) : nullptr;
        if (op != nullptr && op->Invokable()) op->meta->method(op->methodIndex).invoke(this);
    }
}

void Window::_AddControl(const QString& name, Object* control) {
    RuntimeCheckUIThread("Window._AddControl");
    auto* c = qobject_cast<Control*>(control);
    if (c == nullptr) throw NilObjectException(QStringLiteral("_AddControl: no control to add."));
    // Checked before anything changes, so a refused name leaves the window as it was. Names are
    // case-sensitive.
    if (m_byName.contains(name)) {
        throw RuntimeException(
            QStringLiteral("A control named %1 is already registered.").arg(name));
    }
    // A control from __New is already in the list. Adding it again would make TearDown destroy it
    // twice.
    if (std::find(m_controls.begin(), m_controls.end(), c) == m_controls.end()) {
        c->SetOwnerWindow(this);
        m_controls.push_back(c);
    }
    m_byName.insert(name, c);
    if (RuntimeTracing()) RuntimeTrace("_AddControl " + name.toUtf8(), c);
}

Object* Window::_ControlByName(const QString& name) const { return m_byName.value(name, nullptr); }

// The class is checked before the object is made, which is what makes the static_cast valid. The
// window owns the control from here on, even if it is never registered under a name.
Object* Window::__New(const ClassRecord* controlClass) {
    if (controlClass == nullptr || !controlClass->IsA(Control::__Lookup())) {
        throw RuntimeException(
            QStringLiteral("__New: %1 is not a control class.")
                .arg(QString::fromUtf8(controlClass ? controlClass->name : "nil")));
    }
    Object* object = RuntimeNewObject(controlClass);
    auto* control = static_cast<Control*>(object);
    control->SetOwnerWindow(this);
    m_controls.push_back(control);
    return object;
}

void Window::SettingsApplied() {
    QWidget* v = View();
    if (v == nullptr) return;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_CloseButton) flags |= Qt::WindowCloseButtonHint;
    if (m_MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (m_MaximizeButton && m_Resizeable) flags |= Qt::WindowMaximizeButtonHint;
    // Qt gives a frame with any of these buttons its system menu; ask for it too, or the flags
    // never compare equal and every application hides the window and makes it anew.
    constexpr Qt::WindowFlags kButtons =
        Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    if (flags & kButtons) flags |= Qt::WindowSystemMenuHint;
    // Changing the flags hides a visible widget in Qt. They are therefore set only when different,
    // and before the Visible test below, which shows the window again.
    if (v->windowFlags() != flags) v->setWindowFlags(flags);
    v->setWindowTitle(m_Title);
    const QRect size = RuntimeWidgetRect(0, 0, m_Width, m_Height);
    if (m_Resizeable) {
        const QRect least = RuntimeWidgetRect(0, 0, m_MinWidth, m_MinHeight);
        const QRect most = RuntimeWidgetRect(0, 0, m_MaxWidth, m_MaxHeight);
        v->setMinimumSize(least.size());
        // The minimum wins over a smaller maximum: with a least width of 64 and a most width of
        // 50, the maximum becomes 64.
        v->setMaximumSize(most.size().expandedTo(least.size()));
        v->resize(size.size());
    } else {
        v->setFixedSize(size.size());
    }
    if (m_HasBackColor) {
        QPalette p = v->palette();
        p.setColor(QPalette::Window,
                   QColor(m_BackColor.Red(), m_BackColor.Green(), m_BackColor.Blue()));
        v->setPalette(p);
        v->setAutoFillBackground(true);
    }
    if (m_Visible && !v->isVisible()) {
        if (!m_placed && m_Placement != 0) {
            // 1: over the parent window (there is none, so the screen), 2 and 3: the main screen.
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect area = screen->availableGeometry();
                // Centres in the area left free by taskbars: a 600 by 400 window in a 1920 by 1040
                // area at 0,0 goes to 660,320.
                v->move(area.x() + (area.width() - size.width()) / 2,
                        area.y() + (area.height() - size.height()) / 2);
            }
        }
        // Set on the first showing whatever the Placement, so a window hidden and shown again is
        // not centred anew.
        m_placed = true;
        v->show();
        RuntimeTrace("Window shown", this);
    } else if (!m_Visible && v->isVisible()) {
        v->hide();
    }
}

// Takes the first match in the order the controls were made. A hidden or disabled button is passed
// over, so a later one can still answer the key.
bool Window::PressDefaultButton(bool cancel) {
    for (Control* c : m_controls) {
        auto* b = qobject_cast<PushButton*>(c);
        if (b == nullptr || !(cancel ? b->m_Cancel : b->m_Default)) continue;
        if (!b->m_Visible || !b->m_Enabled) continue;
        b->Press();
        return true;
    }
    return false;
}

void Window::TearDown() {
    // Comes first, so that code running during the teardown can no longer find this window through
    // the tables.
    ReleaseWindow(this);
    m_byName.clear();
    // The window's widget takes every control's widget with it at once; the controls follow,
    // the last made first.
    delete View();
    // The list is emptied before the controls are destroyed, so Controls() never shows a
    // half-destroyed set and a second TearDown has nothing to destroy.
    std::vector<Control*> controls;
    controls.swap(m_controls);
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) RuntimeDestroyObject(*it);
}

Window* _GetImplicitWindow(const QString& className) {
    return ImplicitWindows().value(className, nullptr);
}

// Qt's active window is preferred, and it may be a widget that is not a framework window. Failing
// that, the newest visible window is taken, or null.
QWidget* RuntimeFrontWindowView() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    const auto& held = HeldWindows();
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        QWidget* v = (*it)->View();
        if (v != nullptr && v->isVisible()) return v;
    }
    return nullptr;
}

// The loop ends because destroying a window removes it from the list through TearDown. Reading the
// back afresh each time also copes with windows that disappear along with another.
void RuntimeDestroyAllWindows() {
    while (!HeldWindows().empty()) RuntimeDestroyObject(HeldWindows().back());
}

// Called for the side effect: a lookup such as Window's builds the class record on its first call.
void RuntimeRegisterFrameworkClasses() {
    Application::__Lookup();
    Window::__Lookup();
    Control::__Lookup();
    RectControl::__Lookup();
    Canvas::__Lookup();
    Label::__Lookup();
    Rectangle::__Lookup();
    PushButton::__Lookup();
}
