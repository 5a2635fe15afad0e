#!/usr/bin/env bash
# Builds the artwork generator and writes every picture, cursor, icon, sound
# and scenario into the source tree: ./scripts/make-art.sh [build folder]
# The output is committed; running it again gives the same bytes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-art}"
cmake -S "$root" -B "$build" -G Ninja -DSQUARREL_TESTS=OFF -DSQUARREL_BENCH=OFF >/dev/null
cmake --build "$build" --target squarrel_artgen -j 2
QT_QPA_PLATFORM=offscreen "$build/bin/squarrel_artgen" "$root"
echo "Artwork written under $root/data and $root/ui/resources."
