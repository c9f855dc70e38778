/*
 * Carries a control's event to a method of its window. A delegate pairs a target object with an
 * entry of its operation table, and RuntimeAddEventHandler hands it to the control under an event
 * number. When the event is raised, the stub finds the delegate by that number and calls its
 * invoker, which runs the handler through Qt's meta-object system. Both event kinds use number 15,
 * so the number cannot tell them apart: stub and invoker must be of the same kind when bound.
 */
#include "framework/runtime/Delegate.h"

#include <QMetaMethod>

#include "framework/controls/Control.h"
#include "framework/controls/Controls.h"
#include "framework/runtime/Exceptions.h"

// Keeps the handler as a bare pointer into an operation table, so that table must not grow or be
// rebuilt afterwards. Names kept only for reflection are refused here, not when the event occurs.
std::shared_ptr<Delegate> RuntimeCreateDelegate(AnyRoutine invoker, const OperationEntry* handler,
                                                Object* target, const QByteArray& signature,
                                                int flags) {
    if (handler == nullptr || !handler->Invokable()) {
        throw NilObjectException(QStringLiteral("RuntimeCreateDelegate: no handler."));
    }
    auto d = std::make_shared<Delegate>();
    d->invoker = invoker;
    d->handler = handler;
    d->target = target;
    d->signature = signature;
    d->flags = flags;
    return d;
}

void RuntimeAddEventHandler(Control* control, int event, AnyRoutine stub,
                            std::shared_ptr<Delegate> delegate) {
    if (control == nullptr)
        throw NilObjectException(QStringLiteral("RuntimeAddEventHandler: no control."));
    control->AddEventHandler(event, stub, std::move(delegate));
}

namespace {
// Null for a missing sender or an unbound event; the stubs treat both as nothing to do.
Delegate* BoundDelegate(Control* sender, int event) {
    const Control::Binding* b = sender != nullptr ? sender->FindBinding(event) : nullptr;
    return b != nullptr ? b->delegate.get() : nullptr;
}

QMetaMethod HandlerMethod(Delegate* d) {
    // The QPointer turns null once the target is destroyed, so a late event raises an exception
    // and does not call into a dead object.
    Object* target = d->target.data();
    if (target == nullptr) {
        throw NilObjectException(QStringLiteral("The window of an event handler is gone."));
    }
    return d->handler->meta->method(d->handler->methodIndex);
}

[[noreturn]] void SignatureMismatch(Delegate* d) {
    throw RuntimeException(
        QStringLiteral("The handler %1 does not take %2.")
            .arg(QString::fromUtf8(d->handler->name), QString::fromUtf8(d->signature)));
}
}  // namespace

bool RectangleMouseDownStub(Control* sender, qint32 x, qint32 y) {
    Delegate* d = BoundDelegate(sender, kEventMouseDown);
    if (d == nullptr) return false;
    // The invoker was stored as a generic function pointer and must be cast back to exactly its
    // own type before the call.
    auto invoker = reinterpret_cast<MouseDownInvoker>(d->invoker);
    return (invoker(d, sender, x, y) & 1) != 0;
}

bool RectangleMouseDownInvoker(Delegate* d, Control* sender, qint32 x, qint32 y) {
    const QMetaMethod m = HandlerMethod(d);
    bool result = false;
    auto* rect = qobject_cast<Rectangle*>(sender);
    // A direct connection runs the handler before invoke returns, so result is filled in by then;
    // a queued call could not return a value.
    if (!m.invoke(d->target.data(), Qt::DirectConnection, Q_RETURN_ARG(bool, result),
                  Q_ARG(Rectangle*, rect), Q_ARG(qint32, x), Q_ARG(qint32, y))) {
        SignatureMismatch(d);
    }
    return (static_cast<int>(result) & 1) != 0;
}

void PushButtonActionStub(Control* sender) {
    Delegate* d = BoundDelegate(sender, kEventAction);
    if (d == nullptr) return;
    reinterpret_cast<ActionInvoker>(d->invoker)(d, sender);
}

void PushButtonActionInvoker(Delegate* d, Control* sender) {
    const QMetaMethod m = HandlerMethod(d);
    auto* button = qobject_cast<PushButton*>(sender);
    // invoke reports a call it could not make by returning false, which would otherwise lose the
    // click silently.
    if (!m.invoke(d->target.data(), Qt::DirectConnection, Q_ARG(PushButton*, button))) {
        SignatureMismatch(d);
    }
}
