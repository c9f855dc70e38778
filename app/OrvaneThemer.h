#pragma once
// The application object. It adds nothing to Application.

#include "framework/controls/Application.h"

class OrvaneThemer : public Application {
    Q_OBJECT
  public:
    static const ClassRecord* __Lookup();
    static void __ctblinit();

    Q_INVOKABLE void Constructor();
};
