#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The colony screens' fills, frame by frame, over several runs of the benchmark: each frame's
# ratio to the house frame of its own run, and its median over the runs. A frame that a fill
# makes slow is slow in every run; one that the machine made slow (another process, a slow spell
# of the host) is slow in one, and the median leaves it out. Prints, per fill, the worst median
# frame and the worst single frame of each run.
#   bench/game/fill_frames.sh build/release/bench/game/bench_colony_screens [RUNS]
# RUNS is odd, so that each median is one run's figure (default 5). Not part of the test suite.
set -euo pipefail
bench=$(realpath "$1")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in $(seq 1 "$runs"); do
  QUILLARA_BENCH_FRAMES="$work/run$run" "$bench" --benchmark_filter='Fill' >/dev/null 2>&1
done

# Lines are "<fill> <iteration> <frame> <ratio>"; the opening is frame -1.
awk '
  { key = $1 " " $2 " " $3; values[key] = values[key] " " $4
    if ($4 > runWorst[FILENAME, $1]) runWorst[FILENAME, $1] = $4
    fills[$1] = 1 }
  END {
    for (key in values) {
      n = split(substr(values[key], 2), v, " ")
      for (i = 2; i <= n; i++)  # insertion sort: a handful of runs
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
      median = v[int((n + 1) / 2)]
      split(key, k, " ")
      if (median + 0 > worst[k[1]] + 0) { worst[k[1]] = median; at[k[1]] = "iteration " k[2] ", frame " k[3] }
    }
    for (f in fills) {
      line = ""
      for (i = 1; i < ARGC; i++) line = line sprintf(" %.2f", runWorst[ARGV[i], f])
      printf "%-20s worst median frame %.2f x house (%s); worst frame per run:%s\n", f, worst[f], at[f], line
    }
  }' "$work"/run*
