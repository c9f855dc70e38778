// Applying the program's 44 settings blocks to the objects they belong to, in a real window: the
// reader (RuntimeMassPropertySetter) against its floor, the same entries already decoded and
// written through the same properties, with the same SettingsApplied at the end. The difference
// is what reading the bytes costs. Times are per block.
#include <benchmark/benchmark.h>

#include <QMetaProperty>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/controls/SettingsBlock.h"
#include "framework/runtime/Run.h"
#include "ui/ControlTable.h"
#include "ui/MainWindow.h"

namespace {

struct Application {
    Object* object;
    const QByteArray* block;
    std::vector<std::pair<QMetaProperty, QVariant>> decoded;  // for the floor
};

// The window and its 43 controls with their blocks, in the order start-up applies them.
std::vector<Application> Applications(MainWindow* window) {
    std::vector<Application> out;
    for (int i = 0; i < kControlCount; ++i) {
        out.push_back({window->_ControlByName(QLatin1String(kControlTable[std::size_t(i)].name)),
                       &ControlBlock(i),
                       {}});
    }
    out.push_back({window, &WindowBlock(), {}});
    for (Application& a : out) {
        const QMetaObject* meta = a.object->metaObject();
        for (SettingsEntry& e :
             RuntimeReadSettingsBlock(meta, a.block->constData(), a.block->size())) {
            a.decoded.emplace_back(meta->property(meta->indexOfProperty(e.property.constData())),
                                   std::move(e.value));
        }
    }
    return out;
}

template <class Apply>
void Run(benchmark::State& state, Apply apply) {
    MainWindow* window = MainWindow_MainWindow();
    const std::vector<Application> applications = Applications(window);
    DrainEvents();
    for (auto _ : state) {
        for (const Application& a : applications) apply(a);
        state.PauseTiming();
        DrainEvents();
        state.ResumeTiming();
    }
    const auto blocks = double(applications.size());
    state.counters["per_block"] = benchmark::Counter(
        blocks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    RuntimeDestroyObject(window);
    DrainEvents();
}

void BM_ApplyBlocks(benchmark::State& state) {
    Run(state, [](const Application& a) { _SetProperties(a.object, *a.block); });
}

void BM_ApplyBlocks_Floor(benchmark::State& state) {
    Run(state, [](const Application& a) {
        for (const auto& [property, value] : a.decoded) property.write(a.object, value);
        a.object->SettingsApplied();
    });
}

// Reading alone, nothing applied: where the reader's own time goes.
void BM_ReadBlocks(benchmark::State& state) {
    MainWindow* window = MainWindow_MainWindow();
    const std::vector<Application> applications = Applications(window);
    for (auto _ : state) {
        for (const Application& a : applications) {
            benchmark::DoNotOptimize(RuntimeReadSettingsBlock(
                a.object->metaObject(), a.block->constData(), a.block->size()));
        }
    }
    state.counters["per_block"] = benchmark::Counter(
        double(applications.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    RuntimeDestroyObject(window);
    DrainEvents();
}

}  // namespace

BENCHMARK(BM_ApplyBlocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyBlocks_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadBlocks)->Unit(benchmark::kMicrosecond);
