#!/usr/bin/env bash
# Installs every Debian package the game needs to build, test and run. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-format
  clang libclang-rt-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev libbullet-dev
  libsqlite3-dev nlohmann-json3-dev libstb-dev libharfbuzz-dev libfribidi-dev libcli11-dev libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  help2man desktop-file-utils appstream
  xvfb xauth mesa-utils libgl1-mesa-dri libegl1 libegl-mesa0
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-noto-ui-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && { echo "install-deps: everything is installed"; exit 0; }

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
