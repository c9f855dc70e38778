// The benchmarks' main: Qt on the offscreen platform and the framework initialised as the tests
// do it; after the runs, one line per benchmark with its ratio to its floor (the median of the
// repetitions, by wall-clock time). Exits non-zero when a benchmark stopped with an error.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "framework/controls/Classes.h"
#include "framework/runtime/Run.h"
#include "ui/MainWindow.h"

namespace {

struct Pair {
    const char* what;
    const char* benchmark;
    const char* floor;
    double divisor;  // units per iteration, for the time shown
    const char* unit;
    double goal;  // 0: none
};

const Pair kPairs[] = {
    {"applying the 44 settings blocks", "BM_ApplyBlocks", "BM_ApplyBlocks_Floor", 44,
     "us per block", 0},
    {"building the window", "BM_BuildWindow", "BM_BuildWindow_Floor", 1, "us", 1.10},
    {"one export", "BM_Export", "BM_Export_Floor", 1, "us", 1.10},
};

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) {
                ++m_errors;
                continue;
            }
            const double seconds =
                r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                m_seconds[r.run_name.function_name].push_back(seconds);
            } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                m_medians[r.run_name.function_name] = seconds;
            }
        }
    }

    // Prints the ratios; returns how many goals were missed.
    int PrintRatios() {
        int missed = 0;
        std::printf("\n");
        for (const Pair& p : kPairs) {
            const double b = Median(p.benchmark), f = Median(p.floor);
            if (b <= 0 || f <= 0) {
                std::printf("ratio  %-32s  not measured\n", p.what);
                continue;
            }
            const double ratio = b / f;
            std::string verdict = "no goal";
            if (p.goal > 0) {
                const bool met = ratio <= p.goal;
                missed += met ? 0 : 1;
                char buf[64];
                std::snprintf(buf, sizeof buf, "goal <= %.2f: %s", p.goal, met ? "met" : "MISSED");
                verdict = buf;
            }
            std::printf("ratio  %-32s  %.3f x floor  (%.1f vs %.1f %s; %s)\n", p.what, ratio,
                        b * 1e6 / p.divisor, f * 1e6 / p.divisor, p.unit, verdict.c_str());
        }
        std::fflush(stdout);
        return missed;
    }

    int Errors() const { return m_errors; }

  private:
    int m_errors = 0;
    double Median(const std::string& name) const {
        if (auto m = m_medians.find(name); m != m_medians.end()) return m->second;
        auto it = m_seconds.find(name);
        if (it == m_seconds.end() || it->second.empty()) return 0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>>
        m_seconds;                            // each run, when repetitions are not aggregated
    std::map<std::string, double> m_medians;  // the median of the repetitions
};

}  // namespace

int main(int argc, char** argv) {
    PrepareFrameworkForHarness();
    int qtArgc = 1;
    char name[] = "orvane-bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    RuntimeDestroyAllWindows();
    // A benchmark that stopped with an error (a floor that builds something else, an export
    // that wrote the wrong file) fails the run; a missed goal does not.
    return reporter.Errors() == 0 ? 0 : 1;
}
