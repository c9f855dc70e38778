#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite in a plain build, then again with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz target for a bounded time.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc)"
bash "$ROOT/scripts/setup.sh"

echo "== plain build"
cmake -S "$ROOT" -B "$ROOT/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_BUILD_BENCH=ON >/dev/null
cmake --build "$ROOT/build/test" -j"$JOBS"
ctest --test-dir "$ROOT/build/test" --output-on-failure -j"$JOBS"

echo "== sanitizer build (ASan + UBSan)"
cmake -S "$ROOT" -B "$ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON >/dev/null
cmake --build "$ROOT/build/asan" -j"$JOBS"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir "$ROOT/build/asan" --output-on-failure -j"$JOBS"

if [[ -x "$ROOT/scripts/fuzz.sh" ]] && command -v clang++ >/dev/null; then
  echo "== fuzzing the settings-block reader"
  bash "$ROOT/scripts/fuzz.sh"
fi
echo "all tests passed"
