#!/usr/bin/env bash
# Set-up, build and start the game: ./scripts/play.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DSQUARREL_TESTS=OFF -DSQUARREL_BENCH=OFF
exec "$root/build/bin/squarrel" "$@"
