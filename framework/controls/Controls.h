#pragma once
// The four control classes that windows are built from.

#include <QFont>

#include "framework/controls/Control.h"
#include "framework/services/Color.h"
#include "framework/services/FontUnits.h"

class Canvas : public RectControl {
    Q_OBJECT
    Q_PROPERTY(bool UseFocusRing MEMBER m_UseFocusRing)
    Q_PROPERTY(bool AcceptFocus MEMBER m_AcceptFocus)
    Q_PROPERTY(bool AcceptTabs MEMBER m_AcceptTabs)
    Q_PROPERTY(bool DoubleBuffer MEMBER m_DoubleBuffer)
    Q_PROPERTY(bool EraseBackground MEMBER m_EraseBackground)

  public:
    static const ClassRecord* __Lookup();
    void SettingsApplied() override;

    bool m_UseFocusRing = true, m_AcceptFocus = false, m_AcceptTabs = false;
    bool m_DoubleBuffer = false, m_EraseBackground = true;

  protected:
    QWidget* MakeView(QWidget* parent) override;
    Qt::FocusPolicy FocusPolicyFor() const override;
};

class Label : public RectControl {
    Q_OBJECT
    Q_PROPERTY(QString Text MEMBER m_Text)
    Q_PROPERTY(qint32 TextAlign MEMBER m_TextAlign)
    Q_PROPERTY(Color TextColor MEMBER m_TextColor)
    Q_PROPERTY(bool MultiLine MEMBER m_MultiLine)
    Q_PROPERTY(bool Selectable MEMBER m_Selectable)
    Q_PROPERTY(QString TextFont MEMBER m_TextFont)
    Q_PROPERTY(float TextSize MEMBER m_TextSize)
    Q_PROPERTY(framework_enums::FontUnits TextUnit MEMBER m_TextUnit)
    Q_PROPERTY(bool Bold MEMBER m_Bold)
    Q_PROPERTY(bool Italic MEMBER m_Italic)
    Q_PROPERTY(bool Underline MEMBER m_Underline)
    Q_PROPERTY(QString DataSource MEMBER m_DataSource)
    Q_PROPERTY(QString DataField MEMBER m_DataField)

  public:
    static const ClassRecord* __Lookup();
    void SettingsApplied() override;
    QFont Font() const;

    QString m_Text, m_TextFont = QStringLiteral("System"), m_DataSource, m_DataField;
    qint32 m_TextAlign = 0;
    Color m_TextColor = kBlack;
    bool m_MultiLine = false, m_Selectable = false, m_Bold = false, m_Italic = false;
    bool m_Underline = false;
    float m_TextSize = 0;
    FontUnits m_TextUnit = FontUnits::Default;

  protected:
    QWidget* MakeView(QWidget* parent) override;
    Qt::FocusPolicy FocusPolicyFor() const override;
};

class Rectangle : public RectControl {
    Q_OBJECT
    Q_PROPERTY(qint32 BorderWidth MEMBER m_BorderWidth)
    Q_PROPERTY(Color FillColor MEMBER m_FillColor)
    Q_PROPERTY(Color TopLeftColor MEMBER m_TopLeftColor)
    Q_PROPERTY(Color BottomRightColor MEMBER m_BottomRightColor)

  public:
    static const ClassRecord* __Lookup();
    void SettingsApplied() override;

    Color FillColor() const { return m_FillColor; }
    // Repaints the swatch with the new fill.
    void SetFillColor(Color color);
    // Raised by the widget when the mouse button goes down on it; the bound handler's answer.
    bool RaiseMouseDown(qint32 x, qint32 y);

    qint32 m_BorderWidth = 1;
    Color m_FillColor = kWhite, m_TopLeftColor = kBlack, m_BottomRightColor = kBlack;

  protected:
    QWidget* MakeView(QWidget* parent) override;
    Qt::FocusPolicy FocusPolicyFor() const override;
};

class PushButton : public RectControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_Caption)
    Q_PROPERTY(bool Default MEMBER m_Default)
    Q_PROPERTY(bool Cancel MEMBER m_Cancel)
    Q_PROPERTY(framework_enums::ButtonFrameStyle ButtonStyle MEMBER m_ButtonStyle)
    Q_PROPERTY(QString TextFont MEMBER m_TextFont)
    Q_PROPERTY(float TextSize MEMBER m_TextSize)
    Q_PROPERTY(framework_enums::FontUnits TextUnit MEMBER m_TextUnit)
    Q_PROPERTY(bool Bold MEMBER m_Bold)
    Q_PROPERTY(bool Italic MEMBER m_Italic)
    Q_PROPERTY(bool Underline MEMBER m_Underline)

  public:
    static const ClassRecord* __Lookup();
    void SettingsApplied() override;

    // Clicks the button as the user would (Return and Escape come here too).
    void Press();
    // Raised by the widget when it is clicked.
    void RaiseAction();

    QString m_Caption, m_TextFont = QStringLiteral("System");
    bool m_Default = false, m_Cancel = false, m_Bold = false, m_Italic = false;
    bool m_Underline = false;
    framework_enums::ButtonFrameStyle m_ButtonStyle = framework_enums::ButtonFrameStyle::Push;
    float m_TextSize = 0;
    FontUnits m_TextUnit = FontUnits::Default;

  protected:
    QWidget* MakeView(QWidget* parent) override;
};

// The font that a control's TextFont, TextSize and TextUnit settings stand for. "System" (or an
// empty name) is the desktop's own font; a size of 0 is the framework's standard control size.
QFont RuntimeResolveFont(const QString& name, float size, FontUnits unit, bool bold, bool italic,
                         bool underline);
// The pixel size that "System" at size 0 resolves to.
int RuntimeSystemFontPixelSize();
