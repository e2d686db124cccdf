#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets (clang 14, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each one for SECONDS from its seed corpus, all at once. Exits non-zero when any
# target meets a crash, a hang, a leak or a sanitizer report; the input that did it is kept
# in build-fuzz/artifacts/<target>/ and the target's log in build-fuzz/logs/<target>.log.
#   fuzz/run.sh [SECONDS] [TARGET ...]     (SECONDS defaults to 60, TARGET to all of them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz: SECONDS must be a whole number, not '$seconds'" >&2; exit 2; }
build=$root/build-fuzz

targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in "$root"/fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

command -v clang++-14 >/dev/null || { echo "fuzz: clang++-14 is missing (packages.txt, set fuzz)" >&2; exit 2; }
if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCALSTRIP_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# The fuzzers see what the tests see: no regional profile, Qt's offscreen platform.
export CALSTRIP_PROFILE=/nonexistent QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp

# The suppressions name frames inside Qt, which the fast unwinder does not reach (the
# system's libraries keep no frame pointers): the targets on Qt take the slow one.
asan_options() {
  case "$1" in
    scenario_script | form_description) echo "$ASAN_OPTIONS:fast_unwind_on_malloc=0" ;;
    *) echo "$ASAN_OPTIONS" ;;
  esac
}

mkdir -p "$build/logs"
declare -A pids
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  # The run's own corpus grows in build-fuzz/corpus/; the committed seeds stay as they are.
  # -close_fd_mask=1: the scenario's dump command prints; the targets report on stderr.
  ASAN_OPTIONS=$(asan_options "$target") timeout -k 10 $((seconds + 300)) "$build/bin/fuzz_$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target/" \
    "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $target: nothing found in $runs runs"
  else
    failed=1
    echo "fuzz: $target FAILED; log: $build/logs/$target.log" >&2
    grep -E 'ERROR|SUMMARY|broken:|Test unit written' "$build/logs/$target.log" | head -20 >&2 || true
  fi
done
exit $failed
