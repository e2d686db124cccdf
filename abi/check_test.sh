#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The ABI guard's verdicts on a small library of its own: a baseline is made from its first
# form, and each later form, built the same way, is compared with it.
#   abi/check_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build_form NAME HEADER SOURCE [COMPILER_FLAGS...]: the library libshapes.so.1 of the
# header and the source in $work/NAME.
build_form() {
  local name=$1 header=$2 source=$3
  shift 3
  mkdir -p "$work/$name/include"
  echo "$header" >"$work/$name/include/shapes.h"
  printf '#include "shapes.h"\n%s\n' "$source" >"$work/$name/shapes.cpp"
  g++ -O2 -shared -fPIC -Wl,-soname,libshapes.so.1 "$@" -I"$work/$name/include" "$work/$name/shapes.cpp" \
    -o "$work/$name/libshapes.so.1"
}

size='struct Size { int width; int height; };'
area='int area(const Size& size) { return size.width * size.height; }'
build_form baseline "$size int area(const Size& size);" "$area" -g
abidw --headers-dir "$work/baseline/include" --out-file "$work/baseline.abi" "$work/baseline/libshapes.so.1"

failures=0
# expect NAME STATUS TEXT...: the guard on form NAME exits with STATUS and says each TEXT.
expect() {
  local name=$1 expected=$2 status=0 output text missing=()
  shift 2
  output=$("$here/check.sh" "$work/baseline.abi" "$work/$name/libshapes.so.1" "$work/$name/include" 2>&1) ||
    status=$?
  for text in "$@"; do
    grep -qF -- "$text" <<<"$output" || missing+=("$text")
  done
  if ((status != expected || ${#missing[@]})); then
    echo "FAILED $name: status $status (expected $expected), without '${missing[*]}' in:" >&2
    echo "$output" >&2
    failures=$((failures + 1))
  else
    echo "ok $name: status $status"
  fi
}

build_form same "$size int area(const Size& size);" "$area" -g
expect same 0 "has the ABI of the baseline"

build_form added "$size int area(const Size& size); int perimeter(const Size& size);" \
  "$area int perimeter(const Size& size) { return 2 * (size.width + size.height); }" -g
expect added 0 "adds to the ABI of the baseline, compatibly" "int perimeter(const Size&)"

build_form removed "$size int perimeter(const Size& size);" \
  "int perimeter(const Size& size) { return 2 * (size.width + size.height); }" -g
expect removed 1 "breaks the ABI of the baseline"

build_form grown "struct Size { int width; int height; int depth; }; int area(const Size& size);" "$area" -g
expect grown 1 "beyond additions" "type size changed"

build_form wider "$size long area(const Size& size);" \
  "long area(const Size& size) { return long(size.width) * size.height; }" -g
expect wider 1 "beyond additions" "return type changed"

build_form stripped "$size int area(const Size& size);" "$area"
expect stripped 2 "no debug information"

if ((failures)); then
  echo "abi: $failures of the guard's verdicts are wrong" >&2
  exit 1
fi
