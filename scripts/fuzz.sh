#!/usr/bin/env bash
# Builds the settings-block fuzz target with clang (libFuzzer + ASan + UBSan), replays the saved
# regression inputs and the seed corpus, then fuzzes for a bounded time. Exits non-zero on any
# crash, hang, sanitizer report or leak; the input that caused it is left under the build's
# artifacts/ folder (save it under fuzz/corpus-regressions/ once the cause is understood).
#
#   ORVANE_FUZZ_SECONDS  how long to fuzz (default 60)
#   ORVANE_FUZZ_JOBS     fuzzing processes (default: half the cores, at most 8)
#   ORVANE_FUZZ_BUILD    build folder (default build/fuzz)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVANE_FUZZ_BUILD:-$ROOT/build/fuzz}"
SECONDS_TO_FUZZ="${ORVANE_FUZZ_SECONDS:-60}"
CORES="$(nproc)"
JOBS="${ORVANE_FUZZ_JOBS:-$(( CORES / 2 > 8 ? 8 : (CORES / 2 < 1 ? 1 : CORES / 2) ))}"

cmake -S "$ROOT/fuzz" -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$CORES"

FUZZER="$BUILD/orvane_settings_fuzzer"
cat "$ROOT/tests/lsan.supp" "$ROOT/fuzz/lsan.supp" >"$BUILD/lsan.supp"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$BUILD/lsan.supp:print_suppressions=0"

echo "fuzz: replaying the regression inputs and the seed corpus"
if ! "$FUZZER" "$ROOT"/fuzz/corpus-regressions/* "$BUILD"/seeds/* >"$BUILD/replay.log" 2>&1; then
  grep -E "^Running: " "$BUILD/replay.log" | tail -1
  sed -n '/ERROR\|runtime error/,$p' "$BUILD/replay.log" | head -60
  echo "fuzz: a saved input fails (full log: $BUILD/replay.log)"
  exit 1
fi
echo "fuzz: $(grep -c '^Executed ' "$BUILD/replay.log") inputs replayed cleanly"

mkdir -p "$BUILD/corpus" "$BUILD/artifacts"
rm -rf "$BUILD/logs" && mkdir -p "$BUILD/logs"
echo "fuzz: fuzzing for ${SECONDS_TO_FUZZ}s in $JOBS process(es)"
status=0
# Independent processes that share the corpus folder; each job writes logs/fuzz-N.log.
(cd "$BUILD/logs" && "$FUZZER" -jobs="$JOBS" -workers="$JOBS" \
  -max_total_time="$SECONDS_TO_FUZZ" -timeout=10 -rss_limit_mb=3072 \
  -dict="$BUILD/settings.dict" -artifact_prefix="$BUILD/artifacts/" -print_final_stats=1 \
  "$BUILD/corpus" "$BUILD/seeds" "$ROOT/fuzz/corpus-regressions") >"$BUILD/fuzz.log" 2>&1 || status=$?
runs=$(grep -h "^stat::number_of_executed_units" "$BUILD"/logs/fuzz-*.log 2>/dev/null | awk '{s += $2} END {print s + 0}')
echo "fuzz: $runs inputs run, corpus of $(ls "$BUILD/corpus" | wc -l) inputs"
if [[ $status -ne 0 ]]; then
  for log in "$BUILD"/logs/fuzz-*.log; do
    if grep -qE "ERROR|runtime error|Test unit written" "$log"; then
      sed -n '/ERROR\|runtime error/,$p' "$log" | head -80
      echo "fuzz: FAILED in $log"
    fi
  done
  echo "fuzz: FAILED (exit $status); the inputs are in $BUILD/artifacts"
  exit 1
fi
echo "fuzz: no crash, hang, sanitizer report or leak"
