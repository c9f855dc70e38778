// Export, through the real save dialog, into real files.
#include <sys/resource.h>

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "tests/support/TestSupport.h"
#include "tests/ui/UiFixture.h"

namespace {

// Fixture that drives the window by mouse clicks. Every dialog answer is set up before the click
// that needs it, because the click runs the handler and opens the dialog before control returns to
// the test.
class Export : public MainWindowTest {
  protected:
    // The swatch is looked up by its control name and clicked ten pixels inside its top left
    // corner, so the event takes the same path as a user's press.
    void Pick(const char* swatch, QColor colour) {
        AnswerColourPicker(colour);
        QTest::mouseClick(Named(swatch)->View(), Qt::LeftButton, {}, QPoint(10, 10));
    }
    // Presses Export and answers the save dialog with path ("" cancels).
    void PressExport(const QString& path, QString* offered = nullptr) {
        // A null or empty path stands for a cancelled dialog. When offered is given, it receives
        // the file name the dialog proposed, which the tests compare separately from the path they
        // answer with.
        AnswerSaveDialog(path, offered);
        QTest::mouseClick(Named("PBExport")->View(), Qt::LeftButton);
        Pump(10);
    }
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would show
    // up. QDir sorts by name by default, which lets the tests compare against a fixed list.
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // A fresh directory for each test, removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(Export, WritesTheThemeOfThePickedColoursByteForByte) {
    Pick("RectangleMainIDE", QColor(0x12, 0xAB, 0x34));
    Pick("RectangleSelection", QColor(0xFF, 0x00, 0x80));
    Pick("RectangleDefaultText", QColor(0x00, 0x00, 0x01));
    Pick("RectangleDefaultText", QColor(0xC0, 0xFF, 0xEE));  // the latest counts
    const QString path = dir.filePath("theme-mytheme.json");
    QString offered;
    PressExport(path, &offered);
    EXPECT_EQ(offered, "theme-mytheme.json");
    // Gives the expected string for each key. A key not named here yields an empty string, so the
    // seventeen colours that were not picked are expected as empty values. The default text swatch
    // maps to textview-color7, not color6.
    const QByteArray expected = ExpectedThemeFile([](const char* key) {
        const QByteArray k(key);
        if (k == "content") return QStringLiteral("#12AB34");
        if (k == "textview-selection") return QStringLiteral("#FF0080");
        if (k == "textview-color7") return QStringLiteral("#C0FFEE");
        return QString();
    });
    EXPECT_EQ(ReadFileBytes(path), expected);
    EXPECT_FALSE(QJsonDocument::fromJson(ReadFileBytes(path)).isNull());
    EXPECT_EQ(window->pContentColorString, "#12AB34");  // an export changes nothing
}

TEST_F(Export, BeforeAnyPressEveryValueIsEmptyAndTheFileIsValidJson) {
    const QString path = dir.filePath("plain");
    PressExport(path);
    EXPECT_EQ(Entries(), QStringList{"plain"});  // the name is used as it is
    EXPECT_EQ(ReadFileBytes(path), ExpectedThemeFile([](const char*) { return QString(); }));
    QJsonParseError e{};
    QJsonDocument::fromJson(ReadFileBytes(path), &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError);
}

TEST_F(Export, CancellingTouchesNoFileAndEveryExportOffersTheDefaultName) {
    const QString path = dir.filePath("a.json");
    PressExport(path);
    const QByteArray first = ReadFileBytes(path);
    // Changes a colour between the two exports. Without it, a cancelled export that still wrote
    // the file would leave the same bytes and go unnoticed.
    Pick("RectangleHover", QColor(1, 2, 3));
    QString offered;
    PressExport(QString(), &offered);  // cancelled
    EXPECT_EQ(offered, "theme-mytheme.json");
    EXPECT_EQ(ReadFileBytes(path), first);
    EXPECT_EQ(Entries(), QStringList{"a.json"});
}

TEST_F(Export, TwoExportsWithNoPressBetweenAreIdenticalAndReplacingWorks) {
    Pick("RectangleGutter", QColor(9, 8, 7));
    PressExport(dir.filePath("one.json"));
    PressExport(dir.filePath("two.json"));
    EXPECT_EQ(ReadFileBytes(dir.filePath("one.json")), ReadFileBytes(dir.filePath("two.json")));
    Pick("RectangleGutter", QColor(1, 1, 1));
    PressExport(dir.filePath("one.json"));  // replaces it, once confirmed
    // Each channel is written as two digits, so QColor(1, 1, 1) becomes #010101 and not #111.
    EXPECT_TRUE(ReadFileBytes(dir.filePath("one.json")).contains("\"gutter\":\"#010101\","));
    EXPECT_EQ(Entries(), (QStringList{"one.json", "two.json"}));
}

// The user sees a message naming the file and the reason, keeps every colour, and can export
// again; nothing is left at the chosen place.
class ExportFailure : public Export {
  protected:
    // Expects the caller to have picked #ABCDEF on RectangleIdents and to have passed shown to
    // AnswerMessageBox before the failing export. After checking the message it exports again to
    // another name, which shows that the failure left the window usable and the colour in place.
    void ExpectReported(const QString& path, const char* reason) {
        EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QLatin1String(reason))) << shown.toStdString();
        EXPECT_EQ(window->pIdentColorString, "#ABCDEF");
        const QString good = dir.filePath("retry.json");
        PressExport(good);
        EXPECT_TRUE(ReadFileBytes(good).contains("\"textview-color1\":\"#ABCDEF\","));
    }
    QString shown;
};

TEST_F(ExportFailure, AFolderThatDoesNotExist) {
    Pick("RectangleIdents", QColor(0xAB, 0xCD, 0xEF));
    AnswerMessageBox(&shown);
    const QString path = dir.filePath("missing/theme.json");
    PressExport(path);
    // The directory is still empty, so the export did not create the missing folder on its own.
    EXPECT_TRUE(Entries().isEmpty());
    ExpectReported(path, "No such file or directory");
}

TEST_F(ExportFailure, ALineThatCannotBeWritten) {
    Pick("RectangleIdents", QColor(0xAB, 0xCD, 0xEF));
    const QString path = dir.filePath("theme.json");
    {
        // The inner block closes the file, and so flushes the old theme to disk, before the export
        // starts.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("my old theme\n");
    }
    // By default this signal ends the process when a write passes the size limit. Once it is
    // ignored, the write fails with an error instead, and the export can report it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user can
    // raise the soft one again afterwards.
    small.rlim_cur = 300;  // the file would be longer
    setrlimit(RLIMIT_FSIZE, &small);
    AnswerMessageBox(&shown);
    PressExport(path);
    // Must come before ExpectReported, whose second export writes a full theme and would hit the
    // same limit.
    setrlimit(RLIMIT_FSIZE, &old);
    // The old theme is intact, so the export may not truncate or overwrite the chosen file before
    // the new content is complete.
    EXPECT_EQ(ReadFileBytes(path), "my old theme\n");
    EXPECT_EQ(Entries(), QStringList{"theme.json"});
    ExpectReported(path, "File too large");
}

TEST_F(ExportFailure, ACloseThatCannotCompleteTheFile) {
    Pick("RectangleIdents", QColor(0xAB, 0xCD, 0xEF));
    const QString path = dir.filePath("theme.json");
    // Something takes the chosen place while the file is being written.
    RuntimeSetTraceHook([&](const QByteArray& step, Object*) {
        // A directory now stands where the finished file should go, so the failure comes at the
        // very end, after all lines were written.
        if (step == "TextOutputStream.Close") QDir().mkdir(path);
    });
    AnswerMessageBox(&shown);
    PressExport(path);
    // The hook holds a reference to the local path and would also run during the retry export, so
    // it is removed first.
    RuntimeSetTraceHook(nullptr);
    EXPECT_EQ(Entries(), QStringList{"theme.json"});  // the directory, and no temporary file
    EXPECT_TRUE(QFileInfo(path).isDir());
    ExpectReported(path, "");
}

}  // namespace
