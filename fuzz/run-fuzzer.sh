#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# run-fuzzer.sh FUZZER WORK [INPUT_DIR...]: runs one libFuzzer target for QUILLARA_FUZZ_SECONDS
# (5 unless set). New inputs it finds go to WORK/corpus, a crash input to WORK/ (kept there to be
# copied into fuzz/regressions/<target>/ once mended). Every file of the input folders runs first.
set -eu
fuzzer=$1
work=$2
shift 2
mkdir -p "$work/corpus"
exec "$fuzzer" -max_total_time="${QUILLARA_FUZZ_SECONDS:-5}" -timeout=25 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$@"
