#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the widget's pictures in docs/ from a built tree, the leave planner's from the
# example built on the tree installed into BUILD_DIR/prefix:
#   docs/make-pictures.sh [BUILD_DIR]    (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=${1:-$here/../build}
bin=$tree/bin
export QT_QPA_PLATFORM=offscreen CALSTRIP_PROFILE=/nonexistent
QT_SCALE_FACTOR=1 "$bin/strip-pictures" "$here/strip-ratio-1.png"
QT_SCALE_FACTOR=2 "$bin/strip-pictures" "$here/strip-ratio-2.png"
"$bin/strip-pictures" "$here/strip-dark.png" --dark
"$bin/strip-pictures" "$here/strip-german.png" --locale de_DE
"$bin/strip-pictures" "$here/strip-japanese.png" --locale ja_JP
"$bin/strip-pictures" "$here/range-edit.png" --range-edit
cmake --install "$tree" --prefix "$tree/prefix" >/dev/null
cmake -S "$here/../examples/leave-planner" -B "$tree/leave-planner" -G Ninja -DCMAKE_PREFIX_PATH="$tree/prefix" >/dev/null
cmake --build "$tree/leave-planner" >/dev/null
"$tree/leave-planner/leave-planner" --picture "$here/planner.png"
