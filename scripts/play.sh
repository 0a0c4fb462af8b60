#!/usr/bin/env bash
# Installs what is missing, builds the release game (the game alone: no tests, no benchmarks) and
# runs it. scripts/test.sh builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quizcube
exec ./build/release/bin/quizcube "$@"
