#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets (clang 14, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each one for SECONDS from its seed corpus and dictionary, all at once. Prints each
# target's executions per second against its floor. Exits non-zero when any target meets a
# crash, a hang, a leak or a sanitizer report, or runs below its floor; the input that did it
# is kept in build-fuzz/artifacts/<target>/ and the target's log in build-fuzz/logs/<target>.log.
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
# A smaller quarantine than the default 256 MiB lets freed memory be used again sooner: the
# targets that make and free a surface or a window each run spend far less on page faults,
# and a use after free still meets the freed memory of the last several runs.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp

# The lowest executions per second at which a target still finds things.
floor() {
  case "$1" in
    scenario_script) echo 1000 ;;
    *) echo 2000 ;;
  esac
}

# libFuzzer looks for a leak after every input that allocated more than it freed, with a scan
# of the whole heap. The targets on Qt always do (Qt's caches grow), and a scan of a heap of
# Qt and fontconfig costs more than ten runs: they check for leaks once, at the end of the
# run, instead (LeakSanitizer still fails the run for a leak).
leak_option() {
  case "$1" in
    scenario_script | form_description) echo "-detect_leaks=0" ;;
    *) echo "-detect_leaks=1" ;;
  esac
}

mkdir -p "$build/logs"
declare -A pids
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  # The run's own corpus grows in build-fuzz/corpus/; the committed seeds stay as they are.
  # -close_fd_mask=1: the scenario's dump command prints; the targets report on stderr.
  dictionary=()
  case "$target" in
    scenario_script) dictionary=(-dict="$root/fuzz/dictionaries/script.dict") ;;
    form_reader | form_description | form_structure) dictionary=(-dict="$root/fuzz/dictionaries/form.dict") ;;
  esac
  timeout -k 10 $((seconds + 300)) "$build/bin/fuzz_$target" "${dictionary[@]}" "$(leak_option "$target")" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target/" \
    "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$' || echo 0)
    speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$' || echo 0)
    if ((speed >= $(floor "$target"))); then
      echo "fuzz: $target: nothing found in $runs runs, $speed per second (floor $(floor "$target"))"
    else
      failed=1
      echo "fuzz: $target: nothing found in $runs runs, but $speed per second is below the floor of $(floor "$target")" >&2
    fi
  else
    failed=1
    echo "fuzz: $target FAILED; log: $build/logs/$target.log" >&2
    grep -E 'ERROR|SUMMARY|broken:|Test unit written' "$build/logs/$target.log" | head -20 >&2 || true
  fi
done
exit $failed
