#!/usr/bin/env bash
# Takes docs/screenshot.png: builds the program if needed, runs it on a private Xvfb, picks a
# few colours through its colour picker, saves the window's picture, and stops both again.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
BUILD="$ROOT/build/release"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target orvane-theme-tool
python3 -B "$ROOT/tests/e2e/screenshot.py" --binary "$BUILD/app/orvane-theme-tool" \
  --output "$ROOT/docs/screenshot.png"
