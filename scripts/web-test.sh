#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web target and plays it in headless Chromium from a loopback server: the browser
# journeys of tests/web/browser-tests.mjs, with the game's own scripts of tests/e2e. Screenshots
# and console logs go to ARTIFACTS (one folder per journey).
#
#   scripts/web-test.sh [BUILD_DIR [ARTIFACTS]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/web}
artifacts=${2:-$build-artifacts}
page=$("$root/scripts/web-build.sh" "$build" | tail -n1)

# The browser driver comes from npm, once per build folder.
tools="$build-node"
if [ ! -d "$tools/node_modules/playwright-core" ]; then
  if ! command -v npm >/dev/null; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq npm
  fi
  mkdir -p "$tools"
  npm install --prefix "$tools" --no-audit --no-fund --loglevel=error playwright-core@1.66.1 >/dev/null
fi
node "$root/tests/web/browser-tests.mjs" --page "$page" --e2e "$root/tests/e2e" --out "$artifacts" \
  --node-modules "$tools"
