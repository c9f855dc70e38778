// Accessors and swatch handlers of the main window.
#include "ui/MainWindow.h"

// Each accessor looks its control up by name on every call.
Canvas* MainWindow::Canvas1() { return ControlNamed<Canvas>(this, "Canvas1"); }
// The quoted name has to equal the one in the control table, because MakeControl registers the
// control under that name. The type in angle brackets has to agree with the entry's kind, since
// ControlNamed passes what it finds through a checked cast.
Label* MainWindow::LabelIdentColor() { return ControlNamed<Label>(this, "LabelIdentColor"); }
Label* MainWindow::LabelKeyWords() { return ControlNamed<Label>(this, "LabelKeyWords"); }
Label* MainWindow::LabelStringColor() { return ControlNamed<Label>(this, "LabelStringColor"); }
Label* MainWindow::LabelNumberColor() { return ControlNamed<Label>(this, "LabelNumberColor"); }
Label* MainWindow::LabelCommentColor() { return ControlNamed<Label>(this, "LabelCommentColor"); }
Label* MainWindow::LabelPreProcColor() { return ControlNamed<Label>(this, "LabelPreProcColor"); }
Label* MainWindow::LabelDefaultColor() { return ControlNamed<Label>(this, "LabelDefaultColor"); }
Label* MainWindow::LabelContentColor() { return ControlNamed<Label>(this, "LabelContentColor"); }
// A swatch's name is used in three places that must agree: the control table, the text passed
// here, and the stem of its _MouseDown method, which MakeControl looks up by name. The compiler
// checks none of these against the others.
Rectangle* MainWindow::RectangleIdents() {
    return ControlNamed<Rectangle>(this, "RectangleIdents");
}
Rectangle* MainWindow::RectangleKeywords() {
    return ControlNamed<Rectangle>(this, "RectangleKeywords");
}
Rectangle* MainWindow::RectangleNumbers() {
    return ControlNamed<Rectangle>(this, "RectangleNumbers");
}
Rectangle* MainWindow::RectangleStrings() {
    return ControlNamed<Rectangle>(this, "RectangleStrings");
}
Rectangle* MainWindow::RectangleComments() {
    return ControlNamed<Rectangle>(this, "RectangleComments");
}
Rectangle* MainWindow::RectanglePreProcs() {
    return ControlNamed<Rectangle>(this, "RectanglePreProcs");
}
Rectangle* MainWindow::RectangleDefaultText() {
    return ControlNamed<Rectangle>(this, "RectangleDefaultText");
}
Rectangle* MainWindow::RectanglePanels() {
    return ControlNamed<Rectangle>(this, "RectanglePanels");
}
Rectangle* MainWindow::RectangleMainIDE() {
    return ControlNamed<Rectangle>(this, "RectangleMainIDE");
}
Rectangle* MainWindow::RectangleIDEBKG() {
    return ControlNamed<Rectangle>(this, "RectangleIDEBKG");
}
Rectangle* MainWindow::RectangleGutter() {
    return ControlNamed<Rectangle>(this, "RectangleGutter");
}
Rectangle* MainWindow::RectangleBorders() {
    return ControlNamed<Rectangle>(this, "RectangleBorders");
}
Rectangle* MainWindow::RectangleHover() { return ControlNamed<Rectangle>(this, "RectangleHover"); }
Rectangle* MainWindow::RectangleActive() {
    return ControlNamed<Rectangle>(this, "RectangleActive");
}
Rectangle* MainWindow::RectangleTextDefault() {
    return ControlNamed<Rectangle>(this, "RectangleTextDefault");
}
Rectangle* MainWindow::RectangleTextHighlight() {
    return ControlNamed<Rectangle>(this, "RectangleTextHighlight");
}
Rectangle* MainWindow::RectangleDisabled() {
    return ControlNamed<Rectangle>(this, "RectangleDisabled");
}
Rectangle* MainWindow::RectangleTextBKG() {
    return ControlNamed<Rectangle>(this, "RectangleTextBKG");
}
// The numbered labels say nothing here about what they caption; their text and position are in the
// control table.
Label* MainWindow::Label1() { return ControlNamed<Label>(this, "Label1"); }
Label* MainWindow::Label2() { return ControlNamed<Label>(this, "Label2"); }
Label* MainWindow::Label3() { return ControlNamed<Label>(this, "Label3"); }
Label* MainWindow::Label4() { return ControlNamed<Label>(this, "Label4"); }
Label* MainWindow::Label5() { return ControlNamed<Label>(this, "Label5"); }
Label* MainWindow::Label6() { return ControlNamed<Label>(this, "Label6"); }
Label* MainWindow::Label7() { return ControlNamed<Label>(this, "Label7"); }
Label* MainWindow::Label8() { return ControlNamed<Label>(this, "Label8"); }
Label* MainWindow::Label9() { return ControlNamed<Label>(this, "Label9"); }
Label* MainWindow::Label10() { return ControlNamed<Label>(this, "Label10"); }
// The order of definitions here has no effect at run time. The class record takes its operations
// from the meta-object, which moc builds from the declarations in the header.
Rectangle* MainWindow::RectangleCursor() {
    return ControlNamed<Rectangle>(this, "RectangleCursor");
}
Rectangle* MainWindow::RectangleSelection() {
    return ControlNamed<Rectangle>(this, "RectangleSelection");
}
Label* MainWindow::Label11() { return ControlNamed<Label>(this, "Label11"); }
Label* MainWindow::Label12() { return ControlNamed<Label>(this, "Label12"); }
// MakeControl compares against this same name to decide which button gets PBExport_Action, so a
// rename has to be made there as well.
PushButton* MainWindow::PBExport() { return ControlNamed<PushButton>(this, "PBExport"); }
// MakeControl attaches no action handler to this button; its branches cover the rectangles and
// PBExport.
PushButton* MainWindow::PushButton2() { return ControlNamed<PushButton>(this, "PushButton2"); }

// Each swatch writes the colour string of its own row.
bool MainWindow::RectangleIdents_MouseDown(Rectangle* sender, qint32, qint32) {
    // The click position is ignored. The member pointer tells PickColour which string to fill, and
    // the sender is the rectangle it repaints. The result is false whether a colour was picked or
    // the picker was dismissed.
    return PickColour(sender, &MainWindow::pIdentColorString);
}
bool MainWindow::RectangleKeywords_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::pKeywordColorString);
}
// Numbers precede strings among these handlers but follow them in kColourStringFields (rows 3 and
// 2). That does no harm, as the string is chosen by member and not by position.
bool MainWindow::RectangleNumbers_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::pNumberColorString);
}
bool MainWindow::RectangleStrings_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::pStringColorString);
}
bool MainWindow::RectangleComments_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::pCommentColorString);
}
bool MainWindow::RectanglePreProcs_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::pPreProcColorString);
}
// Easily confused with RectangleTextDefault: this one fills pDefaultColorString (row 5), that one
// TextDefaultColorString (row 14). Both are QString members, so swapping them would still compile
// and would export each colour in the other's place.
bool MainWindow::RectangleDefaultText_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::pDefaultColorString);
}
// From here on several swatches and their strings have different names, so the pairing can't be
// worked out from the name. This one feeds row 9.
bool MainWindow::RectanglePanels_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::RectPanelMenuColorString);
}
// Feeds row 7, the last of the strings whose names start with p.
bool MainWindow::RectangleMainIDE_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::pContentColorString);
}
// Feeds row 8, directly after the string of RectangleMainIDE, although RectanglePanels, with row
// 9, is defined before both.
bool MainWindow::RectangleIDEBKG_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::RectClearColorString);
}
bool MainWindow::RectangleGutter_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::RectGutterColorString);
}
// The border swatch goes to the knob border string, row 11.
bool MainWindow::RectangleBorders_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::RectKnobBorderColorString);
}
bool MainWindow::RectangleHover_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::HoverColorString);
}
bool MainWindow::RectangleActive_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::ActiveColorString);
}
// The counterpart of RectangleDefaultText, with a separate string in row 14; picking one leaves
// the other unchanged.
bool MainWindow::RectangleTextDefault_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::TextDefaultColorString);
}
bool MainWindow::RectangleTextHighlight_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::TextHighlightColorString);
}
// Feeds row 16; the string's name has a Text prefix that the control's name lacks.
bool MainWindow::RectangleDisabled_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::TextDisabledColorString);
}
bool MainWindow::RectangleTextBKG_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::TextBackgroundColorString);
}
// This swatch and the selection one below fill the last two rows, 18 and 19.
bool MainWindow::RectangleCursor_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::TextViewCursorColorString);
}
bool MainWindow::RectangleSelection_MouseDown(Rectangle* sender, qint32, qint32) {
    return PickColour(sender, &MainWindow::TextViewSelectionColorString);
}

// Row order matters: PBExport_Action uses a ThemeColor's number as the index, so moving or
// inserting a row changes which colour is exported for which entry. __Exit and the class record
// walk the same rows, so a string left out would be neither cleared nor listed as a field. The
// size is fixed at 20 in the header too. With fewer rows than that, the rest would hold null names
// and null member pointers, which those loops would then use.
const ColourStringField kColourStringFields[20] = {
    {"pIdentColorString", &MainWindow::pIdentColorString},
    {"pKeywordColorString", &MainWindow::pKeywordColorString},
    {"pStringColorString", &MainWindow::pStringColorString},
    {"pNumberColorString", &MainWindow::pNumberColorString},
    {"pCommentColorString", &MainWindow::pCommentColorString},
    {"pDefaultColorString", &MainWindow::pDefaultColorString},
    {"pPreProcColorString", &MainWindow::pPreProcColorString},
    {"pContentColorString", &MainWindow::pContentColorString},
    {"RectClearColorString", &MainWindow::RectClearColorString},
    {"RectPanelMenuColorString", &MainWindow::RectPanelMenuColorString},
    {"RectGutterColorString", &MainWindow::RectGutterColorString},
    {"RectKnobBorderColorString", &MainWindow::RectKnobBorderColorString},
    {"HoverColorString", &MainWindow::HoverColorString},
    {"ActiveColorString", &MainWindow::ActiveColorString},
    {"TextDefaultColorString", &MainWindow::TextDefaultColorString},
    {"TextHighlightColorString", &MainWindow::TextHighlightColorString},
    {"TextDisabledColorString", &MainWindow::TextDisabledColorString},
    {"TextBackgroundColorString", &MainWindow::TextBackgroundColorString},
    {"TextViewCursorColorString", &MainWindow::TextViewCursorColorString},
    {"TextViewSelectionColorString", &MainWindow::TextViewSelectionColorString},
};
