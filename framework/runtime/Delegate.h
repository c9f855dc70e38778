#pragma once
// Delegates and event binding: how an event that a control raises reaches a window's handler.

#include <QByteArray>
#include <QPointer>
#include <memory>

#include "framework/runtime/Object.h"

class Control;
using AnyRoutine = void (*)();

struct Delegate {
    AnyRoutine invoker = nullptr;             // matches the handler's signature
    const OperationEntry* handler = nullptr;  // taken from the target's operation table
    QPointer<Object> target;                  // the object the handler runs on; nil once gone
    QByteArray signature;
    int flags = 0;
};

std::shared_ptr<Delegate> RuntimeCreateDelegate(AnyRoutine invoker, const OperationEntry* handler,
                                                Object* target, const QByteArray& signature,
                                                int flags);
// From now on, event number `event` of the control runs the delegate through the stub.
void RuntimeAddEventHandler(Control* control, int event, AnyRoutine stub,
                            std::shared_ptr<Delegate> delegate);

// The two kinds of binding: a Rectangle's MouseDown and a PushButton's Action (both event 15).
using MouseDownStub = bool (*)(Control* sender, qint32 x, qint32 y);
using MouseDownInvoker = bool (*)(Delegate* delegate, Control* sender, qint32 x, qint32 y);
using ActionStub = void (*)(Control* sender);
using ActionInvoker = void (*)(Delegate* delegate, Control* sender);

bool RectangleMouseDownStub(Control* sender, qint32 x, qint32 y);
bool RectangleMouseDownInvoker(Delegate* delegate, Control* sender, qint32 x, qint32 y);
void PushButtonActionStub(Control* sender);
void PushButtonActionInvoker(Delegate* delegate, Control* sender);

inline constexpr int kEventMouseDown = 15;  // on a Rectangle
inline constexpr int kEventAction = 15;     // on a PushButton

template <class F>
AnyRoutine AsRoutine(F* f) {
    return reinterpret_cast<AnyRoutine>(f);
}
