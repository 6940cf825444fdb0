#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with warnings as errors under AddressSanitizer
# and UBSan, and runs every test (unit, offscreen integration, end-to-end scripts).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --tests
build="$root/build/ci"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUILLARA_WERROR=ON -DQUILLARA_SANITIZE=ON -DQUILLARA_TESTS=ON -DQUILLARA_BENCH=ON \
  -DCMAKE_INSTALL_BINDIR=games -DQUILLARA_INSTALL_GAMEDATADIR=share/games/quillara
cmake --build "$build"
export SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
