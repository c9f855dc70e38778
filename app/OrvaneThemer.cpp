/*
 * Builds the class record for the application object on first demand and keeps it in one
 * file-level pointer. The record starts from copies of Application's operations and methods, then
 * gains the class's own, read from its Qt meta-object. FileTypes1's initialiser, which has nothing
 * to register, leaves a trace and returns.
 */
#include "app/OrvaneThemer.h"

#include "app/FileTypes1.h"
#include "framework/runtime/Run.h"

namespace {
ClassRecord* g_record = nullptr;
}

const ClassRecord* OrvaneThemer::__Lookup() {
    if (g_record == nullptr) __ctblinit();
    return g_record;
}

void OrvaneThemer::__ctblinit() {
    // Makes a repeat call harmless: start-up runs this as an initialiser, and __Lookup may have
    // built the record already.
    if (g_record != nullptr) return;
    const ClassRecord* base = Application::__Lookup();
    g_record = RuntimeNewClass(base);
    g_record->name = "OrvaneThemer";
    // The instances are Application's: the class adds no field, initialiser or clean-up.
    g_record->meta = &OrvaneThemer::staticMetaObject;
    g_record->instanceSize = base->instanceSize;
    g_record->factory = [] { return static_cast<Object*>(new OrvaneThemer); };
    const std::vector<OperationEntry> own = RuntimeOwnOperations(&OrvaneThemer::staticMetaObject);
    // The base's entries go in first, so an inherited operation keeps the index it has in
    // Application's table.
    auto& table = RuntimeNewVtable(g_record, base->operations.size() + own.size());
    table.insert(table.end(), base->operations.begin(), base->operations.end());
    table.insert(table.end(), own.begin(), own.end());
    g_record->methods = base->methods;
    for (MethodInfo& m : RuntimeOwnMethodInfo(&OrvaneThemer::staticMetaObject))
        g_record->methods.push_back(std::move(m));
}

void OrvaneThemer::Constructor() {}

void FileTypes1::_Initialize() { RuntimeTrace("FileTypes1._Initialize"); }
