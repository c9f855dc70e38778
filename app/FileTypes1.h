#pragma once
// The program's set of file types. It holds none.

#include <QString>

struct FileTypes1 {
    // Registers the set's file types: there are none.
    static void _Initialize();
    // The set's type filter: always ";", whatever the set holds.
    static QString All() { return QStringLiteral(";"); }
};
