#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How much of a core the game takes while nothing happens, in a real window under Xvfb: the
# main menu, then the house, each sampled for SECONDS (default 20) after it has settled. Prints
# the share of one core and the process's voluntary sleeps per second, next to the same for
# Xvfb itself (the X server draws what the game presents).
#   bench/idle/idle_cpu.sh build/release/apps/quillara/quillara [SECONDS]
# Needs Xvfb (Debian package xvfb). Not part of the test suite.
set -euo pipefail
game=$(realpath "$1")
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (apt-get install xvfb)" >&2; exit 2; }

work=$(mktemp -d)
display=":$((70 + $$ % 200))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

SDL_VIDEODRIVER=offscreen "$game" --headless --data-dir "$work/data" --script "$here/consent.qscript" >/dev/null 2>&1

ticks() { # user + system time of a process, in clock ticks
  awk '{print $14 + $15}' "/proc/$1/stat"
}
sleeps() {
  awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status"
}

sample() { # name pid
  local name=$1 pid=$2 hz t0 t1 x0 x1 s0 s1
  hz=$(getconf CLK_TCK)
  t0=$(ticks "$pid"); x0=$(ticks "$xvfb"); s0=$(sleeps "$pid")
  sleep "$seconds"
  t1=$(ticks "$pid"); x1=$(ticks "$xvfb"); s1=$(sleeps "$pid")
  awk -v n="$name" -v g=$((t1 - t0)) -v x=$((x1 - x0)) -v s=$((s1 - s0)) -v hz="$hz" -v sec="$seconds" \
    'BEGIN { printf "%-6s game %5.1f%% of a core, %6.1f sleeps/s; Xvfb %5.1f%%\n", n, 100 * g / hz / sec, s / sec, 100 * x / hz / sec }'
}

run() { # name settle-seconds [game arguments...]
  local name=$1 settle=$2
  shift 2
  DISPLAY="$display" "$game" --data-dir "$work/data" "$@" >/dev/null 2>&1 &
  game_pid=$!
  sleep "$settle"
  kill -0 "$game_pid" 2>/dev/null || { echo "$name: the game did not stay up" >&2; exit 1; }
  sample "$name" "$game_pid"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

run menu 5
run house 8 --script "$here/house.qscript"
