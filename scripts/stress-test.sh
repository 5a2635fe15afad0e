#!/usr/bin/env bash
# Runs the window and end-to-end tests of one build N times while a CPU load
# keeps every core busy, to find tests that depend on timing before a
# submission: ./scripts/stress-test.sh N [build folder]
#   N             rounds (each one ctest run; a failed test is not run again)
#   build folder  build/ (the default) or build-asan/; a sanitizer build is
#                 run with the options the test command gives it
# The folder is used as it is: build it first (./scripts/test.sh builds both).
# Starts its own X and sound servers like scripts/test.sh and prints
# "N passed, M failed" over the rounds; a failed round keeps its log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 1 ] || ! [[ "$1" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 N [build folder]" >&2
  exit 2
fi
rounds="$1"
build="$(cd "${2:-$root/build}" 2>/dev/null && pwd)" || {
  echo "no build folder ${2:-$root/build}: configure it with scripts/build.sh first" >&2
  exit 2
}
command -v stress-ng >/dev/null || { echo "stress-ng is missing (scripts/setup.sh)" >&2; exit 2; }

source "$root/scripts/test-servers.sh"
work="$(mktemp -d)"
load_pid=""
cleanup() {
  if [ -n "$load_pid" ]; then kill "$load_pid" 2>/dev/null || true; wait "$load_pid" 2>/dev/null || true; fi
  stop_test_servers
  rm -rf "$work"
}
trap cleanup EXIT

timeout=300
if grep -q '^SQUARREL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  sanitizer_test_env "$root"
  timeout=600
fi

start_test_servers "$work"
cores="$(nproc)"
stress-ng --cpu "$cores" --quiet >"$work/stress.log" 2>&1 &
load_pid=$!
echo "== $rounds rounds in $build, stress-ng --cpu $cores beside them =="

logs="$root/stress-logs"
passed=0
failed=0
for round in $(seq 1 "$rounds"); do
  started=$(date +%s)
  # The window tests (the e2e cases among them), the offscreen whole game;
  # valgrind's run (label nosan) is no window test and is left out.
  if (cd "$build" && ctest --output-on-failure -j "$cores" --timeout "$timeout" \
        -L 'window|e2e' -LE nosan >"$work/round.log" 2>&1); then
    passed=$((passed + 1))
    echo "round $round: passed ($(( $(date +%s) - started )) s): $(grep -E 'tests passed' "$work/round.log")"
  else
    failed=$((failed + 1))
    mkdir -p "$logs"
    log="$logs/$(basename "$build")-round-$round-$(date +%H%M%S).log"
    cp "$work/round.log" "$log"
    echo "round $round: FAILED ($(( $(date +%s) - started )) s): $(grep -E '^\s*[0-9]+ - ' "$log" | sed 's/^ *//' | tr '\n' ';') log in $log"
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
