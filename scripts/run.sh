#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and starts it; arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUILLARA_TESTS=OFF -DQUILLARA_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target quillara
exec "$root/build/release/apps/quillara/quillara" "$@"
