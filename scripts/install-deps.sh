#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, by purpose:
#   install-deps.sh           what building and playing the game need (scripts/run.sh)
#   install-deps.sh --tests   that, and the test, benchmark and fuzz toolchains (scripts/test.sh)
# Packages are added to the list of their purpose. Prints one line when it installs anything.
set -euo pipefail
# Building the game and running it. libcurl4 (loaded when a download starts) and the CJK font are
# what an installed game needs at run time besides the libraries it links.
run_packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev libunibreak-dev fonts-wqy-microhei
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates
  gettext python3
)
# The test command: unit, integration and end-to-end tests, benchmarks, the fuzz build with clang,
# the format check, and the validators of the installed desktop files.
test_packages=(
  git sqlite3 curl
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  desktop-file-utils appstream
  clang libclang-rt-dev clang-format
  emscripten chromium nodejs python3-fonttools tcl dpkg-dev
)
packages=("${run_packages[@]}")
if [ "${1:-}" = "--tests" ]; then
  packages+=("${test_packages[@]}")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi
