// A long session in one process, through the real event path: a thousand presses on the
// swatches with the real colour picker answered (some dismissed), and a hundred exports through
// the real save dialog, some cancelled and some refused by the system (a folder that does not
// exist; the failure's message box is answered). Nothing may be lost, and the memory in use at
// the end must be within 5% of what it was after the first export.
//
// Memory: resident memory (/proc/self/statm), within 5%. Under AddressSanitizer that figure
// mostly counts the sanitizer's quarantine of freed blocks (up to 256 MB by design) and its shadow
// memory, so there the live heap that the sanitizer's allocator reports is compared instead, and
// by its growth (at most 1 MiB) rather than 5% of it: the live heap is only about 3 MB, and Qt
// keeps about 2 KB more after each save dialog it paints (icon and glyph data, all released when
// the application object goes, which LeakSanitizer checks at exit), which alone comes to about 5%
// of it over the session. 1 MiB keeps the check about as fine as the plain build's (5% of some
// 33 MB resident): a leak of 10 KB an export or 1 KB a press still fails it. Under valgrind,
// resident memory is mostly valgrind's own (shadow memory, translated code), so there the
// figures are printed and not judged; memcheck reports leaks itself.
//
// Qt's pixmap cache is emptied after each export: every new file dialog renders its icons into
// it afresh, under new keys, so the cache churns (up to Qt's limit of 10 MB) and fragments the
// heap. That is Qt's bounded cache, not the program's memory, and it would hide a leak (with it
// left alone resident memory grows by about 4.6% over the session; emptied, by about 2%).
// Before each reading, events are let run, the cache is emptied and the C library gives its free
// pages back. The first export replaces a file that is already there, so that the save dialog,
// its question and the file writing are all in use before the first reading.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmapCache>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "framework/controls/Classes.h"
#include "framework/runtime/Run.h"
#include "tests/support/Swatches.h"
#include "tests/support/TestSupport.h"
#include "theme/ThemeFile.h"
#include "ui/MainWindow.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_SOAK_ASAN 1
#endif
#endif
#ifdef ORVANE_SOAK_ASAN
// From the sanitizer run-time (its header ships with clang, not with gcc).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kPresses = 1000;
constexpr int kExports = 100;
constexpr int kPressesPerExport = kPresses / kExports;
constexpr double kMemoryTolerance = 0.05;               // of resident memory
constexpr double kLiveHeapGrowthLimit = 1024.0 * 1024;  // bytes, under AddressSanitizer

// Each swatch and the colour string it fills.
using Swatch = SwatchRow;
constexpr const auto& kSwatches = kSwatchRows;

[[maybe_unused]] bool UnderValgrind() {
    const char* preload = std::getenv("LD_PRELOAD");
    return preload != nullptr && std::strstr(preload, "vgpreload") != nullptr;
}

int FieldIndex(const char* field) {
    for (int i = 0; i < int(std::size(kColourStringFields)); ++i) {
        if (qstrcmp(kColourStringFields[i].name, field) == 0) return i;
    }
    ADD_FAILURE() << "no colour string " << field;
    return 0;
}

struct Memory {
    std::size_t resident;  // bytes
    std::size_t liveHeap;  // bytes; 0 where the sanitizer's allocator is not there to ask
};

Memory MemoryNow() {
    Pump(0);
    QPixmapCache::clear();
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    Memory m{std::size_t(resident) * std::size_t(sysconf(_SC_PAGESIZE)), 0};
#ifdef ORVANE_SOAK_ASAN
    m.liveHeap = __sanitizer_get_current_allocated_bytes();
#endif
    return m;
}

enum class ExportKind { Good, Cancelled, Refused };

// Of every ten exports: seven written, one cancelled, two refused; the first is written.
ExportKind KindOf(int exportIndex) {
    switch (exportIndex % 10) {
        case 4:
            return ExportKind::Cancelled;
        case 3:
        case 8:
            return ExportKind::Refused;
        default:
            return ExportKind::Good;
    }
}

class Soak : public ::testing::Test {
  protected:
    void SetUp() override {
        window = MainWindow_MainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->View()));
        for (const Swatch& s : kSwatches) {
            auto* r = qobject_cast<Rectangle*>(window->_ControlByName(QLatin1String(s.swatch)));
            ASSERT_NE(r, nullptr) << s.swatch;
            swatches.push_back(r);
            fields.push_back(FieldIndex(s.field));
        }
        exportButton =
            qobject_cast<PushButton*>(window->_ControlByName(QStringLiteral("PBExport")));
        ASSERT_NE(exportButton, nullptr);
        path = dir.filePath(QStringLiteral("theme-mytheme.json"));
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("{}\n") == 3);
        refusedPath = dir.filePath(QStringLiteral("no-such-folder/theme-mytheme.json"));
    }
    void TearDown() override {
        if (_GetImplicitWindow(QStringLiteral("MainWindow.MainWindow")) == window)
            RuntimeDestroyObject(window);
        Pump(0);
    }

    QStringList ColourStrings() const {
        QStringList out;
        for (const ColourStringField& f : kColourStringFields) out << window->*f.member;
        return out;
    }

    // Press n: swatch n % 20; every seventh picker is dismissed.
    void Press(int n) {
        const std::size_t s = std::size_t(n) % std::size(kSwatches);
        const bool dismiss = n % 7 == 6;
        const QColor colour = QColor::fromRgb(QRandomGenerator::global()->generate() & 0xFFFFFF);
        const Color before = swatches[s]->FillColor();
        AnswerColourPicker(dismiss ? QColor() : colour);
        QTest::mouseClick(swatches[s]->View(), Qt::LeftButton, {}, QPoint(5 + n % 200, 3 + n % 15));
        if (!dismiss) {
            expected[fields[s]] = colour.name().toUpper();
            EXPECT_EQ(swatches[s]->FillColor(),
                      Color::FromRGB(colour.red(), colour.green(), colour.blue()))
                << "press " << n;
        } else {
            EXPECT_EQ(swatches[s]->FillColor(), before) << "press " << n;
        }
    }

    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    void Export(int k) {
        const QByteArray before = ReadFileBytes(path);
        switch (KindOf(k)) {
            case ExportKind::Good: {
                AnswerSaveDialog(path);
                QTest::mouseClick(exportButton->View(), Qt::LeftButton);
                const QStringList now = expected;
                lastGood = ExpectedThemeFile([&](const char* key) {
                    for (int c = 0; c < kThemeColorCount; ++c) {
                        if (qstrcmp(ThemeKey(ThemeColor(c)), key) == 0) return now[c];
                    }
                    return QStringLiteral("?");
                });
                EXPECT_EQ(ReadFileBytes(path), lastGood) << "export " << k;
                ++good;
                break;
            }
            case ExportKind::Cancelled:
                AnswerSaveDialog(QString());
                QTest::mouseClick(exportButton->View(), Qt::LeftButton);
                EXPECT_EQ(ReadFileBytes(path), before) << "export " << k;
                ++cancelled;
                break;
            case ExportKind::Refused: {
                QString message;
                AnswerSaveDialog(refusedPath);
                AnswerMessageBox(&message);
                QTest::mouseClick(exportButton->View(), Qt::LeftButton);
                Pump(0);
                EXPECT_TRUE(message.contains(refusedPath))
                    << "export " << k << ": " << message.toStdString();
                EXPECT_EQ(ReadFileBytes(path), before) << "export " << k;
                ++refused;
                break;
            }
        }
        // No temporary file is left behind, whatever became of the export.
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("theme-mytheme.json")}) << "export " << k;
        EXPECT_EQ(ColourStrings(), expected) << "export " << k;
    }

    MainWindow* window = nullptr;
    std::vector<Rectangle*> swatches;
    std::vector<int> fields;
    PushButton* exportButton = nullptr;
    QTemporaryDir dir;
    QString path, refusedPath;
    QStringList expected = QStringList(int(std::size(kColourStringFields)), QString());
    QByteArray lastGood;
    int good = 0, cancelled = 0, refused = 0;
};

TEST_F(Soak, AThousandPicksAndAHundredExportsLoseNothingAndKeepMemoryLevel) {
    Memory afterFirstExport{};
    // Between two actions the main event loop runs, as it does between a user's clicks: that is
    // where what a dialog left for later deletion goes.
    for (int n = 0; n < kPresses; ++n) {
        Press(n);
        Pump(0);
        if (n % kPressesPerExport == kPressesPerExport - 1) {
            const int k = n / kPressesPerExport;
            Export(k);
            Pump(0);
            QPixmapCache::clear();
            if (k == 0) afterFirstExport = MemoryNow();
        }
        if (HasFatalFailure()) return;
    }
    const Memory atEnd = MemoryNow();

    EXPECT_EQ(ColourStrings(), expected);
    EXPECT_FALSE(expected.contains(QString()));  // every swatch was given a colour at some point
    EXPECT_EQ(ReadFileBytes(path), lastGood);
    const QJsonDocument theme = QJsonDocument::fromJson(ReadFileBytes(path));
    ASSERT_TRUE(theme.isObject());
    EXPECT_EQ(theme.object().value("colors").toObject().size(), 21);
    EXPECT_EQ(good + cancelled + refused, kExports);
    EXPECT_GT(cancelled, 0);
    EXPECT_GT(refused, 0);

    std::printf("soak: resident %.1f MB after the first export, %.1f MB at the end (%+.2f%%)\n",
                afterFirstExport.resident / 1048576.0, atEnd.resident / 1048576.0,
                100.0 * (double(atEnd.resident) / double(afterFirstExport.resident) - 1));
    RecordProperty("resident_after_first_export", std::to_string(afterFirstExport.resident));
    RecordProperty("resident_at_end", std::to_string(atEnd.resident));
#ifdef ORVANE_SOAK_ASAN
    std::printf("soak: live heap %.1f MB after the first export, %.1f MB at the end (%+.2f%%)\n",
                afterFirstExport.liveHeap / 1048576.0, atEnd.liveHeap / 1048576.0,
                100.0 * (double(atEnd.liveHeap) / double(afterFirstExport.liveHeap) - 1));
    EXPECT_LE(double(atEnd.liveHeap), double(afterFirstExport.liveHeap) + kLiveHeapGrowthLimit);
#else
    if (!UnderValgrind()) {
        EXPECT_LE(double(atEnd.resident),
                  double(afterFirstExport.resident) * (1 + kMemoryTolerance));
    }
#endif
}

}  // namespace
