#pragma once

#include "framework/runtime/Object.h"

class Application : public Object {
    Q_OBJECT
  public:
    static const ClassRecord* __Lookup();
    // Turns support for high-resolution screens on or off for the whole application.
    static void _SetSupportsHiDPI(bool on);
};
