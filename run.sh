#!/usr/bin/env bash
# Builds Vornikel and starts it.
set -eu
cd "$(dirname "$0")"
. tools/deps.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: Vornikel is a desktop program and needs a graphical session (DISPLAY or WAYLAND_DISPLAY)." >&2
  exit 1
fi
vornikel_install_deps
vornikel_build
exec ./build/vornikel "$@"
