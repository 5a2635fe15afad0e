#!/usr/bin/env bash
# Set-up, build and run every test headless: ./scripts/test.sh
# Starts its own X server (Xvfb) and sound server (PulseAudio with a null
# sink) for the tests that need them, and stops them at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

source "$root/scripts/test-servers.sh"

jobs="$(nproc)"
work="$(mktemp -d)"
cleanup() {
  stop_test_servers
  rm -rf "$work"
}
trap cleanup EXIT
start_test_servers "$work"

echo "== build and test =="
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 300)

echo "== sanitizer build (address, undefined) and test =="
"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
  -DSQUARREL_SANITIZE=ON -DSQUARREL_BENCH=OFF
sanitizer_test_env "$root"
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs" --timeout 600 -LE nosan)

if [ -x "$root/scripts/fuzz.sh" ]; then
  echo "== short fuzzing runs =="
  "$root/scripts/fuzz.sh" 20
fi
echo "== Debian package: built, installed, played and purged =="
# Skips (77) with its reason when not root: it installs the package.
package_status=0
python3 "$root/tests/package/package_test.py" || package_status=$?
[ "$package_status" -eq 0 ] || [ "$package_status" -eq 77 ]
echo "All tests passed."
