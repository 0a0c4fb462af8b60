#!/usr/bin/env bash
# Installs every Debian package the build, the game, the tools and the tests need.
# Idempotent: packages already present are left alone. Run as root (or with sudo).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libasound2-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev
  libcurl4-openssl-dev ca-certificates
  libsqlite3-dev
  libpng-dev libjpeg62-turbo-dev
  nlohmann-json3-dev libpcre2-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev libssl-dev libcli11-dev
  xvfb xauth xdotool libx11-dev
  xdg-utils
  fonts-dejavu-core fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
