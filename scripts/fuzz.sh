#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each one for
# the given number of seconds: scripts/fuzz.sh [seconds]   (default 60)
# The corpus grows in build-fuzz/corpus/<target>, seeded from tests/fuzz/seeds
# and the scenarios; a finding is saved in build-fuzz/findings and fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSQUARREL_FUZZ=ON -DSQUARREL_UI=OFF -DSQUARREL_TESTS=OFF -DSQUARREL_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_game_file fuzz_top10 -j 2 >/dev/null

mkdir -p "$build/findings"
status=0
for target in fuzz_game_file fuzz_top10; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp -n "$root/tests/fuzz/seeds/$target"/* "$corpus"/ 2>/dev/null || true
  if [ "$target" = fuzz_game_file ]; then
    cp -n "$root/data/scenario"/*.sqg "$corpus"/ 2>/dev/null || true
  fi
  echo "== $target, ${seconds}s =="
  if ! "$build/bin/$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
       2>"$build/$target.log"; then
    status=1
    tail -40 "$build/$target.log"
  fi
  grep -E '^#[0-9]+\s+DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb' \
    "$build/$target.log" || true
done
exit "$status"
