#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test Squarrel.
# As root it runs apt-get; otherwise it prints the apt-get line to run.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config python3 libfile-mimeinfo-perl
  qt6-base-dev qt6-multimedia-dev
  libjpeg62-turbo-dev libturbojpeg0-dev libsimpleini-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils
  pulseaudio pulseaudio-utils sox
  desktop-file-utils xdg-utils shared-mime-info appstream libglib2.0-bin dbus
  valgrind hyperfine stress-ng fonts-dejavu-core fonts-liberation ccache
  debhelper dpkg-dev fakeroot lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Squarrel needs these Debian packages. Run as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
