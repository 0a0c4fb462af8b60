#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in each configuration given
# (default: debug, release and asan, the sanitizer build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(debug release asan)
jobs=$(nproc)
for p in "${presets[@]}"; do
  echo "== $p"
  cmake --preset "$p" >/dev/null
  cmake --build --preset "$p" -j "$jobs"
  ctest --preset "$p" -j "$jobs"
done
