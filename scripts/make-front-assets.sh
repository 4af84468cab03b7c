#!/usr/bin/env bash
# make-front-assets.sh [build-dir]: remakes the front end's art and scenes under assets/.
#   front-art    -> art/Sprites/Menu/*.png (packed into assets/Sprites/Menu), the splash logos in
#                   assets/Resources/Splash, the daily bonus window's pictures in assets/Resources/UI/Daily
#   front-gen    -> assets/Scenes/Splash.json, Conver.json, LevelSelect.json, Help.json,
#                   assets/Resources/ExitGame.json, assets/Resources/Widget/DailyPanel.json,
#                   assets/Animations/Daily
# Commit what it writes; the game's build never runs it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$root/build}"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja
fi
cmake --build "$dir" --parallel "${GAME_JOBS:-$(nproc)}" --target front-art atlas-packer front-gen

"$dir/tools/frontart/front-art" "$root/art/Sprites" "$root/assets"
"$dir/tools/atlaspacker/atlas-packer" "$root/art/Sprites/Menu" "$root/assets/Sprites/Menu/Menu"
"$dir/tools/frontgen/front-gen" "$root/assets"
