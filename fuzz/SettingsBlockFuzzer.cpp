// Applies arbitrary bytes as a settings block to a real object of each framework class: the
// program's own window (a Window) and one of its controls of each kind (Canvas, Label, Rectangle,
// PushButton), made once on the offscreen platform. Events are never processed, so nothing
// paints. The only exception a bad block may raise is the framework's RuntimeException; anything
// else, a sanitizer report or a leak, is a finding. So is a block that the reader alone
// (RuntimeReadSettingsBlock) and the setter (RuntimeMassPropertySetter) judge differently.
//
// The controls get the bytes from the last made, so that each sees its parent as the program made
// it. After each input the five objects get their real blocks back, in creation order, so that
// every input runs from the same state and a finding replays on its own.
//
// With ORVANE_FUZZ_SEED_DIR set, the binary instead writes the program's 44 real blocks there
// (the seed corpus) and, with ORVANE_FUZZ_DICT, a dictionary of the keys and values that matter,
// then exits.
#include <QApplication>
#include <QFile>
#include <QMetaProperty>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/support/Harness.h"
#include "framework/controls/Controls.h"
#include "framework/controls/SettingsBlock.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Run.h"
#include "ui/ControlTable.h"
#include "ui/MainWindow.h"

namespace {

struct Target {
    Object* object;
    const QByteArray* realBlock;
};

// The window first, then its controls in the order they were made.
std::vector<Target> g_targets;
// The window first, then its controls from the last made.
std::vector<Target> g_applyOrder;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

QByteArray DictEntry(const QByteArray& bytes) {
    QByteArray out = "\"";
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            out += QByteArray("\\x") + QByteArray::number(u, 16).rightJustified(2, '0');
        }
    }
    return out + "\"\n";
}

void WriteSeedsAndDictionary(const char* seedDir, const char* dictPath) {
    const QString dir = QString::fromLocal8Bit(seedDir);
    WriteFile(dir + QStringLiteral("/window"), WindowBlock());
    for (int i = 0; i < kControlCount; ++i) {
        WriteFile(QStringLiteral("%1/control-%2-%3")
                      .arg(dir)
                      .arg(i, 2, 10, QLatin1Char('0'))
                      .arg(QLatin1String(kControlTable[std::size_t(i)].name)),
                  ControlBlock(i));
    }
    if (dictPath == nullptr) return;
    QByteArray dict;
    // Every key, with the blank that ends it.
    QSet<QByteArray> keys;
    for (const QMetaObject* meta :
         {&Window::staticMetaObject, &Canvas::staticMetaObject, &Label::staticMetaObject,
          &Rectangle::staticMetaObject, &PushButton::staticMetaObject}) {
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
            keys.insert(QByteArray(meta->property(i).name()) + ' ');
    }
    QList<QByteArray> sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    for (const QByteArray& k : sorted) dict += DictEntry(k);
    // Whole entries that name each control as a parent: the ones that can tie the tree in knots.
    for (const ControlEntry& c : kControlTable) {
        dict +=
            DictEntry(SettingsBlockWriter().String("InitialParent", QLatin1String(c.name)).Bytes());
    }
    // 32-bit values at the edges, and floats that are not ordinary sizes.
    for (quint32 v : {0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0x00FFFFFFu, 0x01000000u,
                      0x7FC00000u /* NaN */, 0x7F800000u /* inf */, 0xFF800000u /* -inf */,
                      0x7149F2CAu /* 1e30 */, 0x4E6E6B28u /* 1e9 */}) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
        dict += DictEntry(b);
    }
    WriteFile(QString::fromLocal8Bit(dictPath), dict);
}

// Qt's warnings about the sizes and fonts a block asks for are the expected answer to bad
// input; a fatal message still ends the run.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

Object* ControlAt(MainWindow* window, int index) {
    return window->_ControlByName(QLatin1String(kControlTable[std::size_t(index)].name));
}

int IndexOf(const char* name) {
    for (int i = 0; i < kControlCount; ++i) {
        if (qstrcmp(kControlTable[std::size_t(i)].name, name) == 0) return i;
    }
    std::fprintf(stderr, "no control %s in the table\n", name);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seeds = std::getenv("ORVANE_FUZZ_SEED_DIR")) {
        WriteSeedsAndDictionary(seeds, std::getenv("ORVANE_FUZZ_DICT"));
        std::exit(0);
    }
    qInstallMessageHandler(QuietMessages);
    PrepareFrameworkForHarness();
    static int qtArgc = 1;
    static char name[] = "orvane-settings-fuzzer";
    static char* qtArgv[] = {name, nullptr};
    new QApplication(qtArgc, qtArgv);  // kept for the whole run

    MainWindow* window = MainWindow_MainWindow();
    // The window stays "visible" to Qt but never reaches the platform: no expose events pile up
    // in a queue that nothing ever reads.
    window->View()->hide();
    window->View()->setAttribute(Qt::WA_DontShowOnScreen);
    _SetProperties(window, WindowBlock());

    g_targets.push_back({window, &WindowBlock()});
    for (const char* n : {"Canvas1", "LabelIdentColor", "RectangleIdents", "PBExport"}) {
        const int i = IndexOf(n);
        g_targets.push_back({ControlAt(window, i), &ControlBlock(i)});
    }
    g_applyOrder.push_back(g_targets.front());
    g_applyOrder.insert(g_applyOrder.end(), g_targets.rbegin(), g_targets.rend() - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    // The window, then the controls from the last made: each control gets the bytes while the
    // one that holds it still has its real settings.
    for (const Target& t : g_applyOrder) {
        // The reader alone, and then the setter: they must agree on whether the block can be
        // read, and the entries must follow each other from the start.
        bool readable = true;
        try {
            qsizetype last = -1;
            for (const SettingsEntry& e :
                 RuntimeReadSettingsBlock(t.object->metaObject(), bytes, qsizetype(size))) {
                if (e.offset <= last || (last < 0 && e.offset != 0)) {
                    std::fprintf(stderr, "entries out of order at offset %lld\n", qint64(e.offset));
                    std::abort();
                }
                last = e.offset;
            }
        } catch (const SettingsBlockException&) {
            readable = false;
        }
        bool applied = true;
        try {
            RuntimeMassPropertySetter(t.object, bytes, qsizetype(size));
        } catch (const SettingsBlockException&) {
            applied = false;
        } catch (const RuntimeException&) {
            // Settings the control refuses (a parent it cannot have): expected.
        }
        if (readable != applied) {
            std::fprintf(stderr, "the reader %s the block but the setter %s it\n",
                         readable ? "reads" : "refuses", applied ? "applies" : "refuses");
            std::abort();
        }
    }
    // Back to the program's own settings. These blocks are the program's: they must apply.
    for (const Target& t : g_targets) _SetProperties(t.object, *t.realBlock);
    // Nothing reads the event queue here, so what showing and hiding posted is dropped unread
    // (none of it is the program's own: the framework posts no events while applying settings).
    QCoreApplication::removePostedEvents(nullptr, 0);
    return 0;
}
