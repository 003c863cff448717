#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the benchmarks need.
# Idempotent: does nothing when all packages are present; runs apt-get update first otherwise.
# --fuzz adds what `make fuzz` needs besides: clang with libFuzzer and its sanitizer run-times.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config python3 ccache
  qt6-base-dev qt6-webengine-dev libqt6webenginecore6-bin qt6-declarative-dev
  qt6-translations-l10n qt6-image-formats-plugins
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  libgif-dev zlib1g-dev
  xvfb xauth dbus-daemon libdbus-1-dev
  poppler-utils
  libxcb1-dev
  hyperfine imagemagick
  fonts-dejavu-core fonts-liberation2
  xdg-utils
  lintian appstream desktop-file-utils help2man man-db dpkg-dev file
)

if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
