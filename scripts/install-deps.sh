#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the benchmarks need, and the npm packages
# of the published page's tests (tests/published/package.json, locked by its package-lock.json).
# Idempotent: does nothing when all packages are present; runs apt-get update first otherwise.
# --fuzz adds what `make fuzz` needs besides: clang with libFuzzer and its sanitizer run-times.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
  cmake ninja-build g++ make pkg-config python3 ccache
  qt6-base-dev qt6-webengine-dev libqt6webenginecore6-bin qt6-declarative-dev
  qt6-translations-l10n qt6-image-formats-plugins qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  libgif-dev zlib1g-dev libglib2.0-dev
  xvfb xauth dbus-daemon libdbus-1-dev
  poppler-utils
  libxcb1-dev
  hyperfine imagemagick
  fonts-dejavu-core fonts-liberation2
  locales
  chromium default-jre-headless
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

# Node and npm: Debian's, unless a node with its npm is installed already (Debian's npm would not go
# beside another node).
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  for p in nodejs npm; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
fi

# The locales whose paper sizes the PDF tests print on: Letter (en_US, en_CA) and A4 (nl_NL).
missing_locales=()
for l in en_US.UTF-8 en_CA.UTF-8 nl_NL.UTF-8; do
  locale -a | grep -qix "${l/UTF-8/utf8}" || missing_locales+=("$l")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "install-deps: generating the locales ${missing_locales[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  for l in "${missing_locales[@]}"; do
    $sudo sed -i "s/^# *\($l UTF-8\)$/\1/" /etc/locale.gen
  done
  $sudo locale-gen
fi

# The npm packages, as locked, when they are not there yet or the lock changed since. The browser is
# Debian's Chromium: puppeteer downloads none.
published=$here/../tests/published
if ! cmp -s "$published/package-lock.json" "$published/node_modules/.package-lock.json.installed"; then
  echo "install-deps: npm ci in tests/published"
  (cd "$published" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp "$published/package-lock.json" "$published/node_modules/.package-lock.json.installed"
fi
