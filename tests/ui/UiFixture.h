/*
 * Gives each window test a fresh main window, with look-up of controls by name and the colour
 * strings as a list in field order.
 */
#pragma once
// A main window made as start-up makes it, destroyed after each test.

#include <gtest/gtest.h>

#include <QWidget>

#include "framework/controls/Classes.h"
#include "framework/runtime/Run.h"
#include "ui/MainWindow.h"

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { window = MainWindow_MainWindow(); }
    void TearDown() override {
        // Comes first because a test's hook may refer to its local variables, which are gone by
        // now, and destroying the window reports steps to the hook.
        RuntimeSetTraceHook(nullptr);
        // Skips a window that the test has already destroyed.
        if (_GetImplicitWindow("MainWindow.MainWindow") == window) RuntimeDestroyObject(window);
    }
    template <class T = RectControl>
    T* Named(const char* name) const {
        return qobject_cast<T*>(window->_ControlByName(QLatin1String(name)));
    }
    QStringList ColourStrings() const {
        QStringList out;
        for (const ColourStringField& f : kColourStringFields) out << window->*f.member;
        return out;
    }
    MainWindow* window = nullptr;
};
