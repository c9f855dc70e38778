// One export: the theme's 31 lines through TextOutputStream and WriteThemeLines into a file,
// against the same bytes written with QSaveFile directly.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <array>

#include "framework/services/FileIO.h"
#include "theme/ThemeFile.h"

namespace {

// Every colour picked, each its own.
const std::array<QString, kThemeColorCount>& Colours() {
    // Made on the first call and then kept, so later exports read the finished strings.
    static const std::array<QString, kThemeColorCount> colours = [] {
        std::array<QString, kThemeColorCount> out;
        // Each step adds 3, 5 and 7 to the red, green and blue parts: i = 0 gives #1020A0 and i =
        // 1 gives #1325A7.
        for (int i = 0; i < kThemeColorCount; ++i)
            out[std::size_t(i)] = QStringLiteral("#%1")
                                      .arg(0x1020A0 + 0x030507 * i, 6, 16, QLatin1Char('0'))
                                      .toUpper();
        return out;
    }();
    return colours;
}

QString ReadColour(const void* colours, ThemeColor c) {
    // The untyped pointer is cast back without a check, so it must be the array from Colours(); c
    // serves as the index.
    return (*static_cast<const std::array<QString, kThemeColorCount>*>(colours))[std::size_t(c)];
}

void ExportThroughFramework(const QString& path) {
    FolderItem file(path);
    std::unique_ptr<TextOutputStream> out = TextOutputStream::Create(&file);
    WriteThemeLines(*out, &ReadColour, &Colours());
    out->Close();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, which BM_Export's line count turns into an
    // error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Place {
    // Must be declared before path, whose initialiser uses it. The directory and what is in it are
    // removed when the Place ends.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("theme-mytheme.json"));
};

void BM_Export(benchmark::State& state) {
    Place place;
    for (auto _ : state) ExportThroughFramework(place.path);
    // Checked after the loop, so that reading the file back is not timed.
    if (ReadAll(place.path).count('\n') != 31)
        state.SkipWithError("the export did not write 31 lines");
}

void BM_Export_Floor(benchmark::State& state) {
    Place place;
    // The bytes the framework writes, taken from a file it wrote.
    ExportThroughFramework(place.path);
    // Read before the loop, so the floor times the saving alone.
    const QByteArray bytes = ReadAll(place.path);
    for (auto _ : state) {
        QSaveFile file(place.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            // The loop must be left by hand after this call, hence the break.
            state.SkipWithError("QSaveFile failed");
            break;
        }
    }
    if (ReadAll(place.path) != bytes) state.SkipWithError("the floor wrote other bytes");
}

}  // namespace

BENCHMARK(BM_Export)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Export_Floor)->Unit(benchmark::kMicrosecond);
