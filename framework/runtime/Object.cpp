/*
 * Keeps the run-time class records and creates, looks up and destroys objects through them. A
 * record points to its base, and lookups walk that chain from the derived class upwards.
 * RuntimeNewObject calls the factory, ties the object to its record and runs the initialisers;
 * RuntimeDestroyObject follows the chain with the clean-ups before deleting. Records must be
 * filled in before they are used as a base or to make objects.
 */
#include "framework/runtime/Object.h"

#include <QMetaMethod>
#include <deque>
#include <memory>

#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Run.h"

namespace {
// Holds each record through a unique_ptr, so the plain pointers handed out stay valid as more
// classes are added.
std::deque<std::unique_ptr<ClassRecord>>& Records() {
    static std::deque<std::unique_ptr<ClassRecord>> records;
    return records;
}
// Initialisers run from the root class down, like constructors.
void RunInitializers(const ClassRecord* record, Object* object) {
    if (record == nullptr) return;
    RunInitializers(record->base, object);
    if (record->initializer != nullptr) record->initializer(object);
}
}  // namespace

Object::Object() = default;
Object::~Object() = default;

// A class counts as its own kind. Records are compared by address, not by name.
bool ClassRecord::IsA(const ClassRecord* other) const {
    for (const ClassRecord* r = this; r != nullptr; r = r->base) {
        if (r == other) return true;
    }
    return false;
}

const OperationEntry* ClassRecord::FindOperation(const QByteArray& wanted) const {
    // The last entry of a name wins: a class's own operations follow its base's.
    for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
        if (it->name == wanted) return &*it;
    }
    return base != nullptr ? base->FindOperation(wanted) : nullptr;
}

// The nearest class that binds the event decides, and the operation's name is looked up from that
// class upwards, not from the object's own class.
const OperationEntry* ClassRecord::EventOperation(const QByteArray& event) const {
    for (const ClassRecord* r = this; r != nullptr; r = r->base) {
        for (const EventImplementation& impl : r->eventImplementations) {
            if (impl.event == event) return r->FindOperation(impl.operation);
        }
    }
    return nullptr;
}

int ClassRecord::EventNumber(const QByteArray& event) const {
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i] == event) return static_cast<int>(i);
    }
    return -1;
}

// Copies the base's events and properties as they stand now; later additions to the base do not
// reach it. Factory, initialiser and cleanup are not copied.
ClassRecord* RuntimeNewClass(const ClassRecord* base) {
    auto record = std::make_unique<ClassRecord>();
    record->base = base;
    if (base != nullptr) {
        record->events = base->events;
        record->properties = base->properties;
        record->instanceSize = base->instanceSize;
    }
    Records().push_back(std::move(record));
    return Records().back().get();
}

// Clearing the table invalidates OperationEntry pointers taken from it earlier, such as those held
// by delegates.
std::vector<OperationEntry>& RuntimeNewVtable(ClassRecord* record, std::size_t count) {
    record->operations.clear();
    record->operations.reserve(count);
    return record->operations;
}

std::size_t RuntimeClassCount() { return Records().size(); }

std::vector<OperationEntry> RuntimeOwnOperations(const QMetaObject* meta) {
    std::vector<OperationEntry> out;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        // Leaves out signals and slots, which Qt lists among the methods too. The index stays
        // absolute, as meta->method() expects.
        if (m.methodType() != QMetaMethod::Method) continue;
        out.push_back({m.name(), m.methodSignature(), meta, i});
    }
    return out;
}

std::vector<MethodInfo> RuntimeOwnMethodInfo(const QMetaObject* meta) {
    std::vector<MethodInfo> out;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Method) continue;
        MethodInfo info;
        info.name = m.name();
        info.parameterTypes = m.parameterTypes();
        // A void method keeps an empty resultType, the mark for no result.
        if (m.returnType() != QMetaType::Void) info.resultType = m.typeName();
        info.access = m.access() == QMetaMethod::Public ? "public" : "protected";
        if (QByteArray(m.tag()) == "HIDDEN") info.attributes.push_back("Hidden");
        out.push_back(std::move(info));
    }
    return out;
}

Object* RuntimeNewObject(const ClassRecord* record) {
    if (record == nullptr) throw NilObjectException(QStringLiteral("RuntimeNewObject: no class"));
    if (record->factory == nullptr) {
        throw RuntimeException(QStringLiteral("The class %1 cannot be instantiated.")
                                   .arg(QString::fromUtf8(record->name)));
    }
    Object* object = record->factory();
    // Set before the initialisers run, so they can already use ClassOf(). A framework Constructor
    // is not called here.
    object->SetClassOf(record);
    RunInitializers(record, object);
    RuntimeTrace("RuntimeNewObject", object);
    return object;
}

// Clean-ups run while the object is still whole, before any C++ destructor. They must not delete
// the object, since the next class's clean-up and the delete still need it.
void RuntimeDestroyObject(Object* object) {
    if (object == nullptr) return;
    for (const ClassRecord* r = object->ClassOf(); r != nullptr; r = r->base) {
        if (r->cleanup != nullptr) {
            r->cleanup(object);
            if (RuntimeTracing()) RuntimeTrace("cleanup " + r->name, object);
        }
    }
    delete object;
}

Object* RuntimeCheckCast(Object* object, const ClassRecord* record) {
    // Nil passes any cast, so callers must still check the result.
    if (object == nullptr) return nullptr;
    const ClassRecord* actual = object->ClassOf();
    if (actual == nullptr || record == nullptr || !actual->IsA(record)) {
        throw IllegalCastException(
            QStringLiteral("An object of class %1 is not a %2.")
                .arg(QString::fromUtf8(actual != nullptr ? actual->name : "?"),
                     QString::fromUtf8(record != nullptr ? record->name : "?")));
    }
    return object;
}

void RuntimeInvokeOperation(Object* object, const QByteArray& name) {
    if (object == nullptr) throw NilObjectException();
    const OperationEntry* op = object->ClassOf()->FindOperation(name);
    // An entry without a method behind it is reported just like a missing one.
    if (op == nullptr || !op->Invokable()) {
        throw RuntimeException(
            QStringLiteral("The class %1 has no operation %2.")
                .arg(QString::fromUtf8(object->ClassOf()->name), QString::fromUtf8(name)));
    }
    op->meta->method(op->methodIndex).invoke(object, Qt::DirectConnection);
}
