#pragma once
// The window's design-time settings: one settings block for the window and one for each of its
// 43 controls, made from the table of controls in the order they are created.

#include <QByteArray>
#include <array>

struct ClassRecord;

enum class ControlKind { Canvas, Label, Rectangle, PushButton };

struct ControlEntry {
    const char* name;
    ControlKind kind;
    qint32 left, top, width, height, tabIndex;
    const char* initialParent;  // "" for the window
    const char* text;           // a label's Text, a button's Caption
    bool isDefault, isCancel;   // buttons only
};

inline constexpr int kControlCount = 43;
// Controls 1 to 30 are made by the first creation operation, the rest by the second.
inline constexpr int kFirstCreationBatch = 30;

extern const std::array<ControlEntry, kControlCount> kControlTable;

const ClassRecord* ControlClass(ControlKind kind);
const QByteArray& ControlBlock(int index);
const QByteArray& WindowBlock();
