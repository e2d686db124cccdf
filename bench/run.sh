#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every benchmark of a built tree and prints one line per target after the tables.
#   bench/run.sh [BUILD_DIR]    (default: build-release; a Release tree with CALSTRIP_BENCH=ON)
# The start benchmarks run under a virtual X server (Xvfb) of their own; the others on Qt's
# offscreen platform. Exits 0 whether or not the targets are met; non-zero only when a
# program or the X server is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build-release}" && pwd)
bin=$build/bin
out=$build/bench
mkdir -p "$out"

# The regional settings' defaults, whatever the machine's profile says.
export CALSTRIP_PROFILE=/nonexistent

programs=(bench_calstrip bench_forms bench_widget bench_start)
for program in "${programs[@]}" widget_population PROJECT1 stock_form libfirst_frame_exit.so; do
  if [[ ! -e "$bin/$program" ]]; then
    echo "bench: $bin/$program is not built" >&2
    exit 1
  fi
done
command -v Xvfb >/dev/null || { echo "bench: Xvfb is not installed" >&2; exit 1; }

# A virtual X server on the first free display from :90, ended with this script. It stays
# up between programs as a desktop's does (-noreset): otherwise each program's end, as the
# server's last client, starts the server over, and the next program waits for that.
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [[ -e /tmp/.X11-unix/X$display ]] && break
  sleep 0.1
done
[[ -e /tmp/.X11-unix/X$display ]] || { echo "bench: Xvfb did not start on :$display" >&2; exit 1; }

# Every measure is repeated, the repetitions of all measures in random order, so that a
# passing load on the machine weighs on both sides of a ratio alike; the ratios use medians.
results=()
run() {
  local name=$1
  shift
  rm -f "$out/$name.json"
  # A benchmark that fails is reported as missed below; the others still run.
  "$@" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json || true
  results+=("$out/$name.json")
}
for program in "${programs[@]}"; do
  if [[ $program == bench_start ]]; then
    run "$program" env DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$bin/$program"
  else
    run "$program" env QT_QPA_PLATFORM=offscreen "$bin/$program"
  fi
done
# The widget's benchmarks once more at device pixel ratio 2, as Qt scales a screen.
run bench_widget_ratio_2 env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$bin/bench_widget"
echo
python3 "$here/targets.py" "${results[@]}"
