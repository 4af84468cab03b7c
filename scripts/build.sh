#!/usr/bin/env bash
# build.sh <build-dir> [extra cmake args...]: configures (once) and builds everything.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"; shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@"
fi
# GAME_JOBS caps the parallel compile jobs (several builds sharing one machine).
cmake --build "$dir" --parallel "${GAME_JOBS:-$(nproc)}"
