#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A longer fuzzing run on your machine: builds like the test command, then runs every libFuzzer
# target (or only those whose name matches the second argument) for SECONDS each (default 600),
# two at a time. New inputs collect in build/ci/fuzz-runs/<target>/corpus and are used again on the
# next run; a crash input is written beside it (crash-*): mend the fault, then copy the input to
# fuzz/regressions/<target>/ so that every test run tries it.
#   bash scripts/fuzz.sh [SECONDS] [TARGET]
set -euo pipefail
seconds=${1:-600}
only=${2:-}
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --tests
build="$root/build/ci"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUILLARA_WERROR=ON -DQUILLARA_SANITIZE=ON -DQUILLARA_TESTS=ON -DQUILLARA_BENCH=ON \
  -DCMAKE_INSTALL_BINDIR=games -DQUILLARA_INSTALL_GAMEDATADIR=share/games/quillara
cmake --build "$build" --target quillara_fuzz quillara_builtin_package
export SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QUILLARA_FUZZ_SECONDS=$seconds ctest --test-dir "$build" -R "^fuzz_${only}" --output-on-failure -j 2 \
  --timeout $((seconds + 300))
