#pragma once
// The bases of every control: Control (name, index, event bindings) and RectControl (a control
// with a place in its window and a Qt widget that shows it).

#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "framework/controls/Window.h"
#include "framework/runtime/Delegate.h"
#include "framework/runtime/Object.h"

class QWidget;

// A widget's rectangle from settings of any size: edges stay within what Qt can hold.
QRect RuntimeWidgetRect(qint64 left, qint64 top, qint64 width, qint64 height);

class Control : public Object {
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER m_Name)
    Q_PROPERTY(qint32 Index MEMBER m_Index)
    Q_PROPERTY(qint32 TabPanelIndex MEMBER m_TabPanelIndex)

  public:
    struct Binding {
        int event;
        AnyRoutine stub;
        std::shared_ptr<Delegate> delegate;
    };

    static const ClassRecord* __Lookup();

    virtual void Constructor() {}

    Window* OwnerWindow() const { return m_window; }
    void SetOwnerWindow(Window* w) { m_window = w; }
    const QString& Name() const { return m_Name; }

    void AddEventHandler(int event, AnyRoutine stub, std::shared_ptr<Delegate> delegate);
    const Binding* FindBinding(int event) const;
    const std::vector<Binding>& Bindings() const { return m_bindings; }

    QString m_Name;
    qint32 m_Index = 0;
    qint32 m_TabPanelIndex = 0;

  private:
    QPointer<Window> m_window;
    std::vector<Binding> m_bindings;
};

class RectControl : public Control {
    Q_OBJECT
    Q_PROPERTY(qint32 Left MEMBER m_Left)
    Q_PROPERTY(qint32 Top MEMBER m_Top)
    Q_PROPERTY(qint32 Width MEMBER m_Width)
    Q_PROPERTY(qint32 Height MEMBER m_Height)
    Q_PROPERTY(bool LockLeft MEMBER m_LockLeft)
    Q_PROPERTY(bool LockTop MEMBER m_LockTop)
    Q_PROPERTY(bool LockRight MEMBER m_LockRight)
    Q_PROPERTY(bool LockBottom MEMBER m_LockBottom)
    Q_PROPERTY(qint32 TabIndex MEMBER m_TabIndex)
    Q_PROPERTY(bool TabStop MEMBER m_TabStop)
    Q_PROPERTY(bool Visible MEMBER m_Visible)
    Q_PROPERTY(bool Enabled MEMBER m_Enabled)
    Q_PROPERTY(bool AutoDeactivate MEMBER m_AutoDeactivate)
    Q_PROPERTY(bool Transparent MEMBER m_Transparent)
    Q_PROPERTY(QString HelpTag MEMBER m_HelpTag)
    Q_PROPERTY(QString InitialParent MEMBER m_InitialParent)

  public:
    ~RectControl() override;
    static const ClassRecord* __Lookup();

    // Readies the control in its window; its widget is made where its settings put it.
    void Constructor() override;
    void SettingsApplied() override;

    QWidget* View() const;
    // The control's widget, made now (in the window) if it has none yet.
    QWidget* EnsureView();
    // The control whose widget holds this one (from InitialParent), or nil for the window.
    RectControl* ParentControl() const;

    qint32 m_Left = 0, m_Top = 0, m_Width = 0, m_Height = 0, m_TabIndex = 0;
    bool m_LockLeft = false, m_LockTop = false, m_LockRight = false, m_LockBottom = false;
    bool m_TabStop = true, m_Visible = true, m_Enabled = true, m_AutoDeactivate = true;
    bool m_Transparent = false;
    QString m_HelpTag, m_InitialParent;

  protected:
    virtual QWidget* MakeView(QWidget* parent) = 0;
    virtual Qt::FocusPolicy FocusPolicyFor() const;

  private:
    QPointer<QObject> m_view;  // the QWidget that shows the control
    bool m_constructed = false;
};
