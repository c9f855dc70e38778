/*
 * Describes the main window's class to the framework, builds its controls from the control table
 * and turns clicks into an exported theme. The class record is built once, on the first lookup,
 * and the implicit window is made from it. Controls come in two batches, and each is registered by
 * name before its settings and event handler are attached. Clicking a swatch runs PickColour,
 * which stores a "#" string in one field of the window; PBExport_Action later reads those fields
 * through kColourStringFields and writes them out.
 */
#include "ui/MainWindow.h"

#include "app/FileTypes1.h"
#include "framework/controls/Classes.h"
#include "framework/controls/SettingsBlock.h"
#include "framework/runtime/Delegate.h"
#include "framework/runtime/Run.h"
#include "framework/services/Dialogs.h"
#include "framework/services/FileIO.h"
#include "framework/services/Variant.h"
#include "theme/ThemeFile.h"
#include "ui/ControlTable.h"

namespace {
// Null until the first lookup. Nothing resets it afterwards, so later lookups return the same
// record.
ClassRecord* g_record = nullptr;

constexpr char kMouseDownSignature[] = "( Rectangle, Integer, Integer ) as Boolean";
constexpr char kActionSignature[] = "( PushButton )";
}  // namespace

const ClassRecord* MainWindow::__Lookup() {
    if (g_record == nullptr) __ctblinit();
    return g_record;
}

void MainWindow::__ctblinit() {
    if (g_record != nullptr) return;
    const ClassRecord* base = Window::__Lookup();
    // Set before the record is filled, so a nested __Lookup during the steps below gets this
    // record instead of starting a second build.
    g_record = RuntimeNewClass(base);
    g_record->name = "MainWindow.MainWindow";
    g_record->meta = &MainWindow::staticMetaObject;
    g_record->instanceSize = sizeof(MainWindow);
    g_record->factory = [] { return static_cast<Object*>(new MainWindow); };
    g_record->cleanup = &MainWindow::__Exit;
    const std::vector<OperationEntry> own = RuntimeOwnOperations(&MainWindow::staticMetaObject);
    auto& table = RuntimeNewVtable(g_record, base->operations.size() + own.size());
    // Inherited operations go in ahead of the window's own, so they keep the order they have in
    // the base class.
    table.insert(table.end(), base->operations.begin(), base->operations.end());
    table.insert(table.end(), own.begin(), own.end());
    g_record->methods = base->methods;
    for (MethodInfo& m : RuntimeOwnMethodInfo(&MainWindow::staticMetaObject))
        g_record->methods.push_back(std::move(m));
    g_record->eventImplementations = {{"CreateControls", "CreateControls"}, {"Layout", "Layout"}};
    for (const ColourStringField& f : kColourStringFields)
        g_record->fields.push_back({f.name, "String", "public", true, true});
}

void MainWindow::__Exit(Object* self) {
    auto* w = static_cast<MainWindow*>(self);
    for (const ColourStringField& f : kColourStringFields) (w->*f.member) = QString();
}

MainWindow* MainWindow_MainWindow() {
    Window* window = _GetImplicitWindow(QStringLiteral("MainWindow.MainWindow"));
    if (window == nullptr) {
        window = static_cast<Window*>(RuntimeNewObject(MainWindow::__Lookup()));
        // Runs only for a newly made window; an existing implicit one is returned as it stands.
        window->Constructor();
    }
    return RuntimeCheckCast<MainWindow>(window);
}

void MainWindow::Layout() { _SetProperties(this, WindowBlock()); }

void MainWindow::CreateControls() {
    RuntimeInvokeOperation(this, "_CreateControls0");
    RuntimeInvokeOperation(this, "_CreateControls1");
}

// Takes indices 0 to 29; _CreateControls1 goes on with 30 to 42, so the table's order holds across
// both batches.
void MainWindow::_CreateControls0() {
    for (int i = 0; i < kFirstCreationBatch; ++i) MakeControl(i);
}

void MainWindow::_CreateControls1() {
    for (int i = kFirstCreationBatch; i < kControlCount; ++i) MakeControl(i);
}

void MainWindow::MakeControl(int index) {
    const ControlEntry& entry = kControlTable[std::size_t(index)];
    const QString name = QLatin1String(entry.name);
    const ClassRecord* cls = ControlClass(entry.kind);

    Object* made = __New(cls);
    static_cast<Control*>(made)->Constructor();
    // Has to come before the lookups below, which find the control by this name.
    _AddControl(name, made);

    _SetProperties(RuntimeCheckCast(_ControlByName(name), cls), ControlBlock(index));

    if (entry.kind == ControlKind::Rectangle) {
        auto* swatch = static_cast<Control*>(RuntimeCheckCast(_ControlByName(name), cls));
        // The handler is found by its text: entry RectangleHover binds to
        // RectangleHover_MouseDown, so renaming a rectangle in the table means renaming its method
        // too.
        const OperationEntry* handler =
            ClassOf()->FindOperation(QByteArray(entry.name) + "_MouseDown");
        auto delegate = RuntimeCreateDelegate(AsRoutine(&RectangleMouseDownInvoker), handler, this,
                                              kMouseDownSignature, 1);
        RuntimeAddEventHandler(swatch, kEventMouseDown, AsRoutine(&RectangleMouseDownStub),
                               std::move(delegate));
    } else if (name == QLatin1String("PBExport")) {
        auto* button = static_cast<Control*>(RuntimeCheckCast(_ControlByName(name), cls));
        const OperationEntry* handler = ClassOf()->FindOperation("PBExport_Action");
        auto delegate = RuntimeCreateDelegate(AsRoutine(&PushButtonActionInvoker), handler, this,
                                              kActionSignature, 1);
        RuntimeAddEventHandler(button, kEventAction, AsRoutine(&PushButtonActionStub),
                               std::move(delegate));
    }
}

bool MainWindow::PickColour(Rectangle* sender, QString MainWindow::*colourString) {
    Color colour = kBlack;  // the picker always starts at black
    // Dismissing the picker keeps the swatch's earlier colour.
    if (!SelectColor(colour, QStringLiteral("Select A Colour"))) return false;
    // Only the last six characters are kept: text ending in FF8000 gives "#FF8000".
    this->*colourString = QStringLiteral("#") + Right(Str(ColorToVariant(colour), QString()), 6);
    if (sender == nullptr) throw NilObjectException(QStringLiteral("No swatch to fill."));
    sender->SetFillColor(colour);
    return false;
}

void MainWindow::PBExport_Action(PushButton*) {
    const QString filter = FileTypes1::All();
    std::unique_ptr<FolderItem> file =
        GetSaveFolderItem(filter, QStringLiteral("theme-mytheme.json"));
    // No file came back from the dialog, so nothing is created or written.
    if (file == nullptr) return;
    std::unique_ptr<TextOutputStream> out = TextOutputStream::Create(file.get());
    WriteThemeLines(
        *out,
        [](const void* self, ThemeColor c) {
            // The colour's number is the row index: 0 reads pIdentColorString. A swatch not yet
            // given a colour yields an empty string. The lambda captures nothing, so the window
            // reaches it through self.
            return static_cast<const MainWindow*>(self)->*kColourStringFields[int(c)].member;
        },
        this);
    out->Close();
}
