// TextOutputStream: nothing at the chosen place changes until Close completes the file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Run.h"
#include "framework/services/FileIO.h"
#include "tests/support/TestSupport.h"

namespace {

// Each test works on one path, theme.json, in a temporary directory of its own, and checks both
// the bytes at that path and the directory's whole listing. WriteOld plants earlier content where
// a test has to show that it was kept or replaced. The failures come from real system conditions:
// a missing folder, a file size limit, and a directory standing at the target path.
class TextOutputStreamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("theme.json");
    }
    void TearDown() override { RuntimeSetTraceHook(nullptr); }
    void WriteOld() {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old theme\n");
    }
    QStringList Entries() const {
        // Hidden entries are listed too, so a leftover temporary file with a leading dot would
        // also show up.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(TextOutputStreamTest, CloseReplacesTheFileWithTheLinesWritten) {
    WriteOld();
    FolderItem file(path);
    auto out = TextOutputStream::Create(&file);
    out->WriteLine("{");
    out->WriteLine("");
    EXPECT_EQ(ReadFileBytes(path), "old theme\n");  // not yet
    out->Close();
    // The empty line still gets its line end, so the two calls give three bytes: a brace and two
    // newlines.
    EXPECT_EQ(ReadFileBytes(path), "{\n\n");
    EXPECT_EQ(Entries(), QStringList{"theme.json"});
}

TEST_F(TextOutputStreamTest, AStreamDroppedWithoutCloseLeavesTheOldFile) {
    WriteOld();
    {
        FolderItem file(path);
        auto out = TextOutputStream::Create(&file);
        out->WriteLine("new");
    }
    EXPECT_EQ(ReadFileBytes(path), "old theme\n");
    EXPECT_EQ(Entries(), QStringList{"theme.json"});
}

TEST_F(TextOutputStreamTest, ACreateThatFailsRaisesIOExceptionNamingTheFileAndReason) {
    FolderItem file(dir.filePath("missing/theme.json"));
    try {
        TextOutputStream::Create(&file);
        FAIL() << "no exception";
    } catch (const IOException& e) {
        EXPECT_EQ(e.ErrorNumber(), ENOENT);
        EXPECT_EQ(file.LastErrorCode(), ENOENT);
        EXPECT_TRUE(e.Message().contains(file.NativePath()));
        EXPECT_TRUE(e.Message().contains("No such file or directory")) << e.Message().toStdString();
    }
    EXPECT_THROW(TextOutputStream::Create(nullptr), NilObjectException);
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(TextOutputStreamTest, ALineThatCannotBeWrittenRaisesAndLeavesTheOldFile) {
    WriteOld();
    // The system refuses to let the file grow past 64 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG; by default the signal would
    // end the process.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again afterwards without privileges.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    int raisedAt = -1, error = 0;
    {
        FolderItem file(path);
        auto out = TextOutputStream::Create(&file);
        try {
            for (int i = 0; i < 10; ++i) {
                // Remembers the line being tried; -1 comes back only if all ten succeed.
                raisedAt = i;
                out->WriteLine(QString(20, QLatin1Char('x')));
            }
            raisedAt = -1;
        } catch (const IOException& e) {
            error = e.ErrorNumber();
            EXPECT_TRUE(e.Message().contains(path));
        }
    }
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &old);
    // Each line is 20 characters and a newline, 21 bytes: three make 63, and the fourth would
    // reach 84.
    EXPECT_EQ(raisedAt, 3);  // the fourth line crosses 64 bytes
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadFileBytes(path), "old theme\n");
    EXPECT_EQ(Entries(), QStringList{"theme.json"});
}

TEST_F(TextOutputStreamTest, ACloseThatFailsRaisesAndLeavesNoTemporaryFile) {
    FolderItem file(path);
    auto out = TextOutputStream::Create(&file);
    out->WriteLine("{");
    // Something takes the chosen place before the file is completed.
    ASSERT_TRUE(QDir(dir.path()).mkdir("theme.json"));
    try {
        out->Close();
        FAIL() << "Close reported success";
    } catch (const IOException& e) {
        EXPECT_NE(e.ErrorNumber(), 0);
        EXPECT_TRUE(e.Message().contains(path));
    }
    // The one entry left is the directory made above, so the stream's own file is gone.
    EXPECT_EQ(Entries(), QStringList{"theme.json"});
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
