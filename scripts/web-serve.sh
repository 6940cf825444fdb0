#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web target and serves it on the loopback address: open the address it prints.
#
#   scripts/web-serve.sh [PORT]        (default 8080)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
page=$("$root/scripts/web-build.sh" | tail -n1)
exec node "$root/tests/web/serve.mjs" "$page" --port "${1:-8080}"
