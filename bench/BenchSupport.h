#pragma once
// What the benchmarks share: the event queue emptied between iterations, and a description of
// a widget tree, so that a floor can be checked to build what the framework builds.

#include <QString>
#include <QStringList>

class QWidget;

// Delivers what is queued (window-system events, posted events, deferred deletes), outside the
// timed part of an iteration.
void DrainEvents();

// One line per widget, parents before children, naming what can be seen of it and what it does
// with focus and input.
QStringList DescribeTree(const QWidget* top);

// The first line where the two descriptions differ, or an empty string when they are the same.
QString FirstDifference(const QStringList& a, const QStringList& b);
