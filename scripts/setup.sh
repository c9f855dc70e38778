#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, where any is missing.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config        # compiler and build
  qt6-base-dev libgl-dev           # Qt 6 Widgets
  qt6-qpa-plugins                  # Qt's platform plugins (xcb, offscreen)
  libgtest-dev libbenchmark-dev    # GoogleTest, Google Benchmark
  fonts-dejavu-core                # the desktop font the windows are laid out with
  xvfb xdotool x11-utils x11-apps  # a real X server for end-to-end tests, and tools to drive it
  imagemagick                      # screenshots (xwd to PNG)
  python3                          # the end-to-end driver and the JSON check
  clang libclang-rt-14-dev         # libFuzzer and clang's sanitizer run-times
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
