#pragma once
// A top-level window of the framework: its frame settings, its controls, and the Qt widget that
// shows it.

#include <QHash>
#include <QPointer>
#include <QString>
#include <vector>

#include "framework/runtime/Object.h"
#include "framework/services/Color.h"

class QWidget;
class Control;
class PushButton;

class Window : public Object {
    Q_OBJECT
    Q_PROPERTY(qint32 Width MEMBER m_Width)
    Q_PROPERTY(qint32 Height MEMBER m_Height)
    Q_PROPERTY(qint32 MinWidth MEMBER m_MinWidth)
    Q_PROPERTY(qint32 MinHeight MEMBER m_MinHeight)
    Q_PROPERTY(qint32 MaxWidth MEMBER m_MaxWidth)
    Q_PROPERTY(qint32 MaxHeight MEMBER m_MaxHeight)
    Q_PROPERTY(qint32 Frame MEMBER m_Frame)
    Q_PROPERTY(QString Title MEMBER m_Title)
    Q_PROPERTY(bool CloseButton MEMBER m_CloseButton)
    Q_PROPERTY(bool Resizeable MEMBER m_Resizeable)
    Q_PROPERTY(bool MaximizeButton MEMBER m_MaximizeButton)
    Q_PROPERTY(bool MinimizeButton MEMBER m_MinimizeButton)
    Q_PROPERTY(bool FullScreenButton MEMBER m_FullScreenButton)
    Q_PROPERTY(bool Composite MEMBER m_Composite)
    Q_PROPERTY(qint32 MacProcId MEMBER m_MacProcId)
    Q_PROPERTY(qint32 Placement MEMBER m_Placement)
    Q_PROPERTY(bool Visible MEMBER m_Visible)
    Q_PROPERTY(bool LiveResize MEMBER m_LiveResize)
    Q_PROPERTY(bool FullScreen MEMBER m_FullScreen)
    Q_PROPERTY(bool HasBackColor MEMBER m_HasBackColor)
    Q_PROPERTY(Color BackColor MEMBER m_BackColor)
    Q_PROPERTY(bool MenuBarVisible MEMBER m_MenuBarVisible)

  public:
    Window();
    ~Window() override;

    static const ClassRecord* __Lookup();

    // Makes the window's widget, records the window as the implicit instance of its class and
    // raises CreateControls and then Layout.
    virtual void Constructor();
    // Registers a control under its name in this window.
    virtual void _AddControl(const QString& name, Object* control);
    // The control registered under exactly this name, or nil.
    virtual Object* _ControlByName(const QString& name) const;
    // A new control of the given class, made for (and owned by) this window; its Constructor
    // has not run.
    virtual Object* __New(const ClassRecord* controlClass);

    void SettingsApplied() override;

    QWidget* View() const;
    const std::vector<Control*>& Controls() const { return m_controls; }
    // Presses the default (Return) or cancel (Escape) button, if the window has one.
    bool PressDefaultButton(bool cancel);
    // Takes down the controls and the widget; the window's own clean-up.
    void TearDown();

    qint32 m_Width = 100, m_Height = 100, m_MinWidth = 64, m_MinHeight = 64;
    qint32 m_MaxWidth = 32000, m_MaxHeight = 32000, m_Frame = 0, m_MacProcId = 0;
    qint32 m_Placement = 0;
    QString m_Title;
    bool m_CloseButton = true, m_Resizeable = true, m_MaximizeButton = true;
    bool m_MinimizeButton = true, m_FullScreenButton = false, m_Composite = false;
    bool m_Visible = false, m_LiveResize = true, m_FullScreen = false;
    bool m_HasBackColor = false, m_MenuBarVisible = true;
    Color m_BackColor = kWhite;

  private:
    QPointer<QObject> m_view;          // the QWidget that shows the window
    std::vector<Control*> m_controls;  // owned, in the order they were made
    QHash<QString, Control*> m_byName;
    bool m_placed = false;
};
