#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game (release) and starts it; arguments go to the game.
# Says what it does in a line a step; the build's own output is shown only when it fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
echo "run.sh: checking the packages the game needs"
"$root/scripts/install-deps.sh"
log="$build/run-build.log"
mkdir -p "$build"
echo "run.sh: building the game in $build (output in $log)"
if ! { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DQUILLARA_TESTS=OFF -DQUILLARA_BENCH=OFF &&
       cmake --build "$build" --target quillara; } >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "run.sh: the build failed; the whole output is in $log" >&2
  exit 1
fi
echo "run.sh: starting quillara $*"
exec "$build/apps/quillara/quillara" "$@"
