#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release
export SDL_AUDIODRIVER=dummy
run_tests=(ctest --preset release)
# Rendering tests need an X server; start a virtual one when there is no display.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
  run_tests=(xvfb-run -a -s "-screen 0 1280x1024x24" "${run_tests[@]}")
fi
"${run_tests[@]}"
