// Export to places that refuse writing (run as an ordinary user).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/TestSupport.h"
#include "tests/ui/UiFixture.h"

namespace {

// Picks one colour before each test, so there is something to lose when the export fails.
class ExportRefused : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Queued before the click, which blocks until the picker closes. The swatch's string then
        // becomes #123456.
        AnswerColourPicker(QColor(0x12, 0x34, 0x56));
        QTest::mouseClick(Named("RectangleCursor")->View(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(QDir(dir.path()).mkdir("place"));
        place = dir.filePath("place");
    }
    void TearDown() override {
        // Gives the folder its write permission back, so the temporary directory can remove what
        // is inside it.
        QFile::setPermissions(place, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MainWindowTest::TearDown();
    }
    void PressExportExpectingMessage(const QString& path) {
        // Both watchers wait together and each takes only its own kind of dialog, so the order of
        // these two lines does not matter, but both must precede the click.
        AnswerMessageBox(&shown);
        AnswerSaveDialog(path);
        QTest::mouseClick(Named("PBExport")->View(), Qt::LeftButton);
        Pump(10);
    }
    void ExpectKeptAndRetryWorks() {
        // A failed export must keep the picked colour, and a second export to a writable place
        // must then contain it.
        EXPECT_EQ(window->TextViewCursorColorString, "#123456");
        const QString good = dir.filePath("good.json");
        AnswerSaveDialog(good);
        QTest::mouseClick(Named("PBExport")->View(), Qt::LeftButton);
        Pump(10);
        EXPECT_TRUE(ReadFileBytes(good).contains("\"textview-cursor\":\"#123456\","));
    }
    QStringList Entries() const {
        // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
        // noticed.
        return QDir(place).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir dir;
    QString place, shown;
};

TEST_F(ExportRefused, AFolderThatRefusesWriting) {
    ASSERT_TRUE(QFile::setPermissions(place, QFile::ReadOwner | QFile::ExeOwner));
    const QString path = place + "/theme.json";
    PressExportExpectingMessage(path);
    EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Permission denied")) << shown.toStdString();
    EXPECT_TRUE(Entries().isEmpty());
    ExpectKeptAndRetryWorks();
}

TEST_F(ExportRefused, AnExistingFileThatRefusesWritingIsLeftAsItWas) {
    const QString path = place + "/theme.json";
    {
        // The inner block closes the file, so its content is on disk before the permissions
        // change.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious\n");
    }
    // Only the file is locked and the folder stays writable, so a replacement could still be
    // created beside it; the checks below show that none is left.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    PressExportExpectingMessage(path);
    EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Permission denied")) << shown.toStdString();
    // The old content proves that the file was not emptied before the refusal was noticed.
    EXPECT_EQ(ReadFileBytes(path), "precious\n");
    EXPECT_EQ(Entries(), QStringList{"theme.json"});
    ExpectKeptAndRetryWorks();
}

}  // namespace
