#!/usr/bin/env bash
# Builds Vornikel and runs every test, headless.
set -eu
cd "$(dirname "$0")"
. tools/deps.sh
vornikel_install_deps
vornikel_build
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 4)" "$@"
