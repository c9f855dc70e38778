#pragma once
// The program's one window: twenty labelled colour swatches, Export and Cancel.

#include <QString>

#include "framework/controls/Controls.h"
#include "framework/controls/Window.h"
#include "framework/runtime/Exceptions.h"

// Marks an operation that reflection lists as hidden (moc records the tag; the compiler sees
// nothing).
#ifndef Q_MOC_RUN
#define HIDDEN
#endif

class MainWindow : public Window {
    Q_OBJECT

  public:
    static const ClassRecord* __Lookup();
    static void __ctblinit();
    // The clean-up of one window: lets go of the twenty colour strings.
    static void __Exit(Object* self);
    // The control registered under name in window, as T; NilObjectException without a window.
    template <class T>
    static T* ControlNamed(MainWindow* window, const char* name);

    // The window's own settings: size, limits, title, buttons, placement, visibility.
    Q_INVOKABLE void Layout();
    Q_INVOKABLE void CreateControls();
    Q_INVOKABLE HIDDEN void _CreateControls0();
    Q_INVOKABLE HIDDEN void _CreateControls1();
    Q_INVOKABLE Canvas* Canvas1();
    Q_INVOKABLE Label* LabelIdentColor();
    Q_INVOKABLE Label* LabelKeyWords();
    Q_INVOKABLE Label* LabelStringColor();
    Q_INVOKABLE Label* LabelNumberColor();
    Q_INVOKABLE Label* LabelCommentColor();
    Q_INVOKABLE Label* LabelPreProcColor();
    Q_INVOKABLE Label* LabelDefaultColor();
    Q_INVOKABLE Label* LabelContentColor();
    Q_INVOKABLE Rectangle* RectangleIdents();
    Q_INVOKABLE Rectangle* RectangleKeywords();
    Q_INVOKABLE Rectangle* RectangleNumbers();
    Q_INVOKABLE Rectangle* RectangleStrings();
    Q_INVOKABLE Rectangle* RectangleComments();
    Q_INVOKABLE Rectangle* RectanglePreProcs();
    Q_INVOKABLE Rectangle* RectangleDefaultText();
    Q_INVOKABLE Rectangle* RectanglePanels();
    Q_INVOKABLE Rectangle* RectangleMainIDE();
    Q_INVOKABLE Rectangle* RectangleIDEBKG();
    Q_INVOKABLE Rectangle* RectangleGutter();
    Q_INVOKABLE Rectangle* RectangleBorders();
    Q_INVOKABLE Rectangle* RectangleHover();
    Q_INVOKABLE Rectangle* RectangleActive();
    Q_INVOKABLE Rectangle* RectangleTextDefault();
    Q_INVOKABLE Rectangle* RectangleTextHighlight();
    Q_INVOKABLE Rectangle* RectangleDisabled();
    Q_INVOKABLE Rectangle* RectangleTextBKG();
    Q_INVOKABLE Label* Label1();
    Q_INVOKABLE Label* Label2();
    Q_INVOKABLE Label* Label3();
    Q_INVOKABLE Label* Label4();
    Q_INVOKABLE Label* Label5();
    Q_INVOKABLE Label* Label6();
    Q_INVOKABLE Label* Label7();
    Q_INVOKABLE Label* Label8();
    Q_INVOKABLE Label* Label9();
    Q_INVOKABLE Label* Label10();
    Q_INVOKABLE Rectangle* RectangleCursor();
    Q_INVOKABLE Rectangle* RectangleSelection();
    Q_INVOKABLE Label* Label11();
    Q_INVOKABLE Label* Label12();
    Q_INVOKABLE PushButton* PBExport();
    Q_INVOKABLE PushButton* PushButton2();
    Q_INVOKABLE bool RectangleIdents_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleKeywords_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleNumbers_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleStrings_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleComments_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectanglePreProcs_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleDefaultText_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectanglePanels_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleMainIDE_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleIDEBKG_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleGutter_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleBorders_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleHover_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleActive_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleTextDefault_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleTextHighlight_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleDisabled_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleTextBKG_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleCursor_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE bool RectangleSelection_MouseDown(Rectangle* sender, qint32 x, qint32 y);
    Q_INVOKABLE void PBExport_Action(PushButton* sender);

    // The colour strings, "" until their swatch is first given a colour.
    QString pIdentColorString;
    QString pKeywordColorString;
    QString pStringColorString;
    QString pNumberColorString;
    QString pCommentColorString;
    QString pDefaultColorString;
    QString pPreProcColorString;
    QString pContentColorString;
    QString RectClearColorString;
    QString RectPanelMenuColorString;
    QString RectGutterColorString;
    QString RectKnobBorderColorString;
    QString HoverColorString;
    QString ActiveColorString;
    QString TextDefaultColorString;
    QString TextHighlightColorString;
    QString TextDisabledColorString;
    QString TextBackgroundColorString;
    QString TextViewCursorColorString;
    QString TextViewSelectionColorString;

  private:
    // Makes, registers, configures and (for swatches and Export) binds control `index` of the
    // control table.
    void MakeControl(int index);
    bool PickColour(Rectangle* sender, QString MainWindow::*colourString);
};

// The window's implicit instance, known to the framework as "MainWindow.MainWindow": the one
// MainWindow, made on the first call.
MainWindow* MainWindow_MainWindow();

// The colour strings in declaration order, with their names.
struct ColourStringField {
    const char* name;
    QString MainWindow::*member;
};
extern const ColourStringField kColourStringFields[20];

template <class T>
T* MainWindow::ControlNamed(MainWindow* window, const char* name) {
    if (window == nullptr)
        throw NilObjectException(
            QStringLiteral("No window to look up %1 in.").arg(QLatin1String(name)));
    return RuntimeCheckCast<T>(window->_ControlByName(QLatin1String(name)));
}
