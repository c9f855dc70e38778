#pragma once
// The root of every framework object, and the run-time class records that describe them.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <cstddef>
#include <vector>

class Object;

// One entry of a class's operation table. Operations that can be invoked by name carry the
// meta-object method that implements them; the rest are names kept for reflection only.
struct OperationEntry {
    QByteArray name;
    QByteArray signature;  // normalised C++ signature when invokable
    const QMetaObject* meta = nullptr;
    int methodIndex = -1;  // absolute index in meta, or -1

    bool Invokable() const { return meta != nullptr && methodIndex >= 0; }
};

// A reflection entry of one method.
struct MethodInfo {
    QByteArray name;
    QList<QByteArray> parameterTypes;
    QByteArray resultType;  // empty for none
    QByteArray access = "public";
    QList<QByteArray> attributes;  // e.g. "Hidden"
};

// A reflection entry of one field.
struct FieldInfo {
    QByteArray name;
    QByteArray type;
    QByteArray access = "public";
    bool readable = true;
    bool writable = true;
};

// The binding of one of the base class's events to one of the class's own operations.
struct EventImplementation {
    QByteArray event;
    QByteArray operation;
};

struct ClassRecord {
    QByteArray name;
    const ClassRecord* base = nullptr;
    const QMetaObject* meta = nullptr;  // the C++ class whose objects are instances
    std::size_t instanceSize = 0;
    Object* (*factory)() = nullptr;
    void (*initializer)(Object*) = nullptr;
    void (*cleanup)(Object*) = nullptr;
    std::vector<OperationEntry> operations;
    std::vector<MethodInfo> methods;
    std::vector<FieldInfo> fields;
    std::vector<QByteArray> events;      // the events that instances offer, the base's first
    std::vector<QByteArray> properties;  // the declared properties, the base's first
    std::vector<EventImplementation> eventImplementations;

    bool IsA(const ClassRecord* other) const;
    const OperationEntry* FindOperation(const QByteArray& name) const;
    // The operation that implements an event, looked up through the class and its bases.
    const OperationEntry* EventOperation(const QByteArray& event) const;
    int EventNumber(const QByteArray& event) const;  // -1 when the class offers no such event
};

// A new class record derived from base, holding base's events and properties and no
// operations yet. The framework keeps it for the rest of the run.
ClassRecord* RuntimeNewClass(const ClassRecord* base);
// Makes the record's operation table, with room for count operations, and returns it.
std::vector<OperationEntry>& RuntimeNewVtable(ClassRecord* record, std::size_t count);
// The operations of a meta-object that it declares itself and marks Q_INVOKABLE, in declaration
// order, as table entries; and their reflection entries ("Hidden" taken from the method tag).
std::vector<OperationEntry> RuntimeOwnOperations(const QMetaObject* meta);
std::vector<MethodInfo> RuntimeOwnMethodInfo(const QMetaObject* meta);
// How many class records the framework holds (lets tests see that nothing is built twice).
std::size_t RuntimeClassCount();

Object* RuntimeNewObject(const ClassRecord* record);
// Runs the clean-up of each class of the object, the most derived first, then deletes it.
void RuntimeDestroyObject(Object* object);
// The object itself if it is an instance of record (or nil for nil); IllegalCastException
// otherwise.
Object* RuntimeCheckCast(Object* object, const ClassRecord* record);

template <class T>
T* RuntimeCheckCast(Object* object) {
    return static_cast<T*>(RuntimeCheckCast(object, T::__Lookup()));
}

// Calls the named no-argument operation of the object through its class's operation table.
void RuntimeInvokeOperation(Object* object, const QByteArray& name);

class Object : public QObject {
    Q_OBJECT
  public:
    Object();
    ~Object() override;
    const ClassRecord* ClassOf() const { return m_class; }
    void SetClassOf(const ClassRecord* record) { m_class = record; }
    // Called once a settings block has been applied, so that the object's widget follows.
    virtual void SettingsApplied() {}

  private:
    const ClassRecord* m_class = nullptr;
};
