#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the widget's pictures in docs/ from a built tree:
#   docs/make-pictures.sh [BUILD_DIR]    (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build}/bin
export QT_QPA_PLATFORM=offscreen CALSTRIP_PROFILE=/nonexistent
QT_SCALE_FACTOR=1 "$bin/strip-pictures" "$here/strip-ratio-1.png"
QT_SCALE_FACTOR=2 "$bin/strip-pictures" "$here/strip-ratio-2.png"
"$bin/strip-pictures" "$here/strip-dark.png" --dark
"$bin/strip-pictures" "$here/strip-german.png" --locale de_DE
"$bin/strip-pictures" "$here/strip-japanese.png" --locale ja_JP
"$bin/strip-pictures" "$here/range-edit.png" --range-edit
