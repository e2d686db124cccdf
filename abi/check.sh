#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compares the ABI of a built library with a baseline that abidw wrote (for the widget
# library, abi/libcalstrip.so.1.abi: that of the last release):
#   abi/check.sh BASELINE LIBRARY HEADERS_DIR...
# Only what the headers of the HEADERS_DIRs declare counts (for the widget library, its
# include/calstrip and the build's generated one). A change that breaks users fails with
# abidiff's report; one that only adds passes and says what it added; any other change
# fails too, since abidiff marks a changed layout of a type or a changed return type as a
# change but not as an incompatible one.
set -euo pipefail
if (($# < 3)); then
  echo "usage: abi/check.sh BASELINE LIBRARY HEADERS_DIR..." >&2
  exit 2
fi
baseline=$1 library=$2
shift 2
headers=()
for dir in "$@"; do
  [[ -d "$dir" ]] || { echo "abi: no folder $dir" >&2; exit 2; }
  headers+=(--headers-dir2 "$dir")
done
for file in "$library" "$baseline"; do
  [[ -f "$file" ]] || { echo "abi: no $file" >&2; exit 2; }
done
# Without debug information abidiff sees the symbols' names alone, not the types behind them.
if ! readelf -S --wide "$library" | grep -q '\.debug_info'; then
  echo "abi: $library has no debug information; build it with -g (RelWithDebInfo or Debug)" >&2
  exit 2
fi

# abidiff's status is a set of bits: 1 an error, 2 a usage error, 4 a change, 8 an
# incompatible change.
compare() {
  abidiff "${headers[@]}" "$@" "$baseline" "$library"
}
status=0
report=$(compare 2>&1) || status=$?
name=$(basename "$library")
if ((status & 3)); then
  echo "abi: abidiff could not compare $name with the baseline (status $status):" >&2
  echo "$report" >&2
  exit 2
fi
if ((status & 8)); then
  echo "abi: $name breaks the ABI of the baseline:" >&2
  echo "$report" >&2
  exit 1
fi
if ((status & 4)); then
  # Left to itself, with the additions left out, the report shows what else changed.
  others=0
  other_report=$(compare --no-added-syms 2>&1) || others=$?
  if ((others != 0)); then
    echo "abi: $name changes the ABI of the baseline beyond additions:" >&2
    echo "$other_report" >&2
    exit 1
  fi
  echo "abi: $name adds to the ABI of the baseline, compatibly:"
  echo "$report"
  exit 0
fi
echo "abi: $name has the ABI of the baseline"
