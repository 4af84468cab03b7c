#!/usr/bin/env bash
# Remakes the game's sounds and music (assets/Sounds/*.ogg) with our synthesiser, tools/soundsynth.
#   make-sounds.sh            every sound
#   make-sounds.sh win lose   only these
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" --target soundsynth --parallel "${GAME_JOBS:-$(nproc)}"
"$root/build/tools/soundsynth/soundsynth" "$root/assets/Sounds" "$@"
