#!/usr/bin/env bash
# Builds the benchmarks in a Release build and runs them; each benchmark runs beside its floor
# (the same work without the framework), repetitions interleaved, and the last lines give each
# one's ratio to its floor (medians of wall-clock time).
#
#   ORVANE_BENCH_BUILD        build folder (default build/bench)
#   ORVANE_BENCH_REPETITIONS  repetitions of each benchmark (default 7)
#   extra arguments go to the benchmark binary (e.g. --benchmark_filter=Export)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVANE_BENCH_BUILD:-$ROOT/build/bench}"
REPETITIONS="${ORVANE_BENCH_REPETITIONS:-7}"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_BENCH=ON \
  -DORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target orvane_bench

QT_QPA_PLATFORM=offscreen "$BUILD/bench/orvane_bench" \
  --benchmark_repetitions="$REPETITIONS" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.3 "$@"
