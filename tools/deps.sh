#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# only when some are missing. Sourced by run.sh and test.sh.
VORNIKEL_PACKAGES="build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools
  libgl-dev qt6-translations-l10n libasound2-dev libsndfile1-dev libfontconfig-dev
  fonts-ipafont-mincho fonts-ipafont-gothic poppler-utils libbenchmark-dev"

vornikel_install_deps() {
  local missing=()
  local p
  for p in $VORNIKEL_PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
      return 1
    fi
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}

vornikel_build() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 4)
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || return 1
  cmake --build build -j "$jobs" || return 1
}
