// The theme file's lines, written through a real stream into a real file.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "framework/services/FileIO.h"
#include "tests/support/TestSupport.h"
#include "theme/ThemeFile.h"

namespace {

// The expected file when colour c holds `value(c)`.
QByteArray Expected(const std::function<QString(ThemeColor)>& value) {
    // Turns the key text back into its ThemeColor by trying each one in turn. A key that no colour
    // owns fails the test instead of passing as an empty value.
    return ExpectedThemeFile([&](const char* key) {
        for (int i = 0; i < kThemeColorCount; ++i)
            if (QByteArray(ThemeKey(static_cast<ThemeColor>(i))) == key)
                return value(static_cast<ThemeColor>(i));
        ADD_FAILURE() << "unknown key " << key;
        return QString();
    });
}

QByteArray Write(const QString& path, ThemeColorReader read, const void* ctx) {
    FolderItem file(path);
    auto out = TextOutputStream::Create(&file);
    WriteThemeLines(*out, read, ctx);
    // Closed before the file is read back, so the comparison sees the finished file.
    out->Close();
    return ReadFileBytes(path);
}

struct Case {
    const char* name;
    QString (*value)(ThemeColor);
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ThemeFileTest : public ::testing::TestWithParam<Case> {};

TEST_P(ThemeFileTest, WritesThe31LinesByteForByteAndAsValidJson) {
    QTemporaryDir dir;
    const QString path = dir.filePath("theme-mytheme.json");
    // Needs a name of its own because its address is the context handed to Write below.
    const auto value = GetParam().value;
    const QByteArray bytes = Write(
        path,
        [](const void* f, ThemeColor c) {
            // The context points to the function pointer, not to the function, since a function
            // pointer has no portable conversion to void*.
            return (*static_cast<QString (*const*)(ThemeColor)>(f))(c);
        },
        &value);
    EXPECT_EQ(bytes, Expected(value));
    // Checked apart from the comparison above, so a line lost from both the writer and the
    // expected text would still show.
    EXPECT_EQ(bytes.count('\n'), 31);

    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(doc.object().value("extends").toString(), "quelt-default");
    const QJsonObject colors = doc.object().value("colors").toObject();
    // Twenty picked colours and the fixed textview-color0. A key written twice would collapse into
    // one in the object and lower this count.
    EXPECT_EQ(colors.size(), 21);
    EXPECT_EQ(colors.value("textview-color0").toString(), "#000000");
    for (int i = 0; i < kThemeColorCount; ++i) {
        const auto c = static_cast<ThemeColor>(i);
        EXPECT_EQ(colors.value(ThemeKey(c)).toString(), value(c)) << ThemeKey(c);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, ThemeFileTest,
    ::testing::Values(Case{"NothingPicked", [](ThemeColor) { return QString(); }},
                      Case{"AllPicked",
                           [](ThemeColor c) {
                               // Gives each colour its own value, so two swapped keys cannot go
                               // unnoticed: colour 0 is #102030, colour 1 is #112131, and colour
                               // 19 is #233343.
                               return QStringLiteral("#%1")
                                   .arg(0x102030 + int(c) * 0x010101, 6, 16, QLatin1Char('0'))
                                   .toUpper();
                           }},
                      Case{"SomePicked",
                           [](ThemeColor c) {
                               // Colours 0, 3, 6 and so on are set and the rest are null strings,
                               // which are expected in the file as empty quotes, so set and unset
                               // lines stand side by side.
                               return int(c) % 3 == 0 ? QStringLiteral("#ABCDEF") : QString();
                           }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThemeKeys, EachColourHasItsOwnKey) {
    // A set drops duplicates, so its size equals the count only when no two colours share a key.
    QSet<QString> keys;
    for (int i = 0; i < kThemeColorCount; ++i) keys.insert(ThemeKey(static_cast<ThemeColor>(i)));
    EXPECT_EQ(keys.size(), kThemeColorCount);
    EXPECT_FALSE(keys.contains("textview-color0"));
    EXPECT_STREQ(ThemeKey(ThemeColor::Default), "textview-color7");
    EXPECT_STREQ(ThemeKey(ThemeColor::PreProc), "textview-color6");
}

}  // namespace
