#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# only when some are missing. Sourced by run.sh and test.sh.
VORNIKEL_PACKAGES="build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools
  libgl-dev qt6-translations-l10n libasound2-dev libsndfile1-dev libfontconfig-dev libcups2-dev
  fonts-ipafont-mincho fonts-ipafont-gothic poppler-utils libbenchmark-dev locales cups-daemon"

vornikel_install_deps() {
  local missing=()
  local p
  for p in $VORNIKEL_PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  local sudo=""
  if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then sudo="sudo"; fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ] && [ -z "$sudo" ]; then
      echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
      return 1
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
  fi
  # The number tests also run under a decimal-comma locale.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || echo "note: no de_DE.UTF-8 locale; its test case is skipped"
  fi
}

vornikel_build() {
  local jobs
  jobs=$(nproc 2>/dev/null || echo 4)
  # VORNIKEL_WERROR=ON in the environment makes warnings errors (CI sets it).
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNIKEL_WERROR="${VORNIKEL_WERROR:-OFF}" >/dev/null || return 1
  cmake --build build -j "$jobs" || return 1
}
