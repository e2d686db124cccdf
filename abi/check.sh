#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compares the ABI of a built widget library with the one kept beside this script, that of
# the last release:
#   abi/check.sh LIBRARY GENERATED_HEADERS_DIR
# GENERATED_HEADERS_DIR is the build's include/calstrip (Export.h, Version.h). Only what the
# public headers declare counts. A change that breaks users fails with abidiff's report; one
# that only adds passes and says what it added; any other change fails too, since abidiff
# marks a changed layout or signature of a type as a change but not as an incompatible one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if (($# != 2)); then
  echo "usage: abi/check.sh LIBRARY GENERATED_HEADERS_DIR" >&2
  exit 2
fi
library=$1 generated=$2
baseline=$here/libcalstrip.so.1.abi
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
  abidiff --headers-dir2 "$here/../include/calstrip" --headers-dir2 "$generated" "$@" "$baseline" "$library"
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
