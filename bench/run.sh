#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every benchmark of a built tree and prints one line per target after the tables.
#   bench/run.sh [BUILD_DIR]    (default: build-release; a Release tree with CALSTRIP_BENCH=ON)
# Exits 0 whether or not the targets are met; non-zero only when a program is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-release}" && pwd)
bin=$build/bin
out=$build/bench
mkdir -p "$out"

export QT_QPA_PLATFORM=offscreen
# The regional settings' defaults, whatever the machine's profile says.
export CALSTRIP_PROFILE=/nonexistent

programs=(bench_calstrip bench_start)
for program in "${programs[@]}" bare_qt_window scenario; do
  if [[ ! -x "$bin/$program" ]]; then
    echo "bench: $bin/$program is not built" >&2
    exit 1
  fi
done

# Every measure is repeated, the repetitions of all measures in random order, so that a
# passing load on the machine weighs on both sides of a ratio alike; the ratios use medians.
results=()
for program in "${programs[@]}"; do
  rm -f "$out/$program.json"
  # A benchmark that fails is reported as missed below; the others still run.
  "$bin/$program" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
    --benchmark_out="$out/$program.json" --benchmark_out_format=json || true
  results+=("$out/$program.json")
done
echo
python3 "$here/targets.py" "${results[@]}"
