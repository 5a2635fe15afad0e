#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the work tree:
#   build-deb.sh <output folder>
# The copy holds the files git knows (committed or not, ignored ones left
# out), so build folders never leak in; the .deb files land in the output
# folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 1 ] || { echo "usage: $0 <output folder>" >&2; exit 2; }
mkdir -p "$1"
out="$(cd "$1" && pwd)"

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
stage="$out/source"
src="$stage/squarrel-$version"
rm -rf "$stage"
mkdir -p "$src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard) |
  (cd "$root" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
  (cd "$root" && tar --null -T - -cf -) | tar -xf - -C "$src"

# A compiler cache shared with scripts/build.sh. debhelper gives the build a
# home of its own, so the cache folder is named here; the base folder makes
# the cached objects independent of where the copy sits.
if command -v ccache >/dev/null; then
  export CCACHE_DIR="${CCACHE_DIR:-$(ccache -k cache_dir)}"
  export CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1
  export DEB_CMAKE_EXTRA_FLAGS="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi

jobs="${SQUARREL_JOBS:-$(nproc)}"
(cd "$src" && dpkg-buildpackage -b -us -uc -j"$jobs")
# dpkg-buildpackage writes beside the source folder.
mv "$stage"/*.deb "$stage"/*.buildinfo "$stage"/*.changes "$out"/
rm -rf "$stage"
ls "$out"/squarrel_"$version"_*.deb
