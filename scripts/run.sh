#!/usr/bin/env bash
# Builds the program and runs it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$ROOT/build/release" -j"$(nproc)" --target orvane-theme-tool
exec "$ROOT/build/release/app/orvane-theme-tool"
