#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web target and measures it against its floor pages in headless Chromium
# (bench/web/measure.mjs): bytes of a first visit, navigation to the main menu, a house frame.
#
#   scripts/web-measure.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/web}
page=$("$root/scripts/web-build.sh" "$build" | tail -n1)
tools="$build-node"
if [ ! -d "$tools/node_modules/playwright-core" ]; then
  mkdir -p "$tools"
  npm install --prefix "$tools" --no-audit --no-fund --loglevel=error playwright-core@1.66.1 >/dev/null
fi
node "$root/bench/web/measure.mjs" --page "$page" --assets "$root/Assets/Game/Art" --node-modules "$tools" \
  --runs "${2:-5}"
