#!/usr/bin/env bash
# Configures and builds one preset (release by default). SCRAPYARD_WERROR=ON makes every
# warning an error, as CI builds.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
jobs="${JOBS:-$(nproc)}"
werror="${SCRAPYARD_WERROR:-OFF}"
if [ ! -f "build/$preset/build.ninja" ] ||
   ! grep -q "^SCRAPYARD_WERROR:BOOL=$werror\$" "build/$preset/CMakeCache.txt"; then
  cmake --preset "$preset" -DSCRAPYARD_WERROR="$werror" > /dev/null
fi
cmake --build --preset "$preset" -j "$jobs"
