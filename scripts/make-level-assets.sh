#!/usr/bin/env bash
# make-level-assets.sh [build-dir]: remakes the in-level art and the levels under assets/.
#   level-art   -> art/Sprites/Hud/*.png (packed into assets/Sprites/Hud), assets/Resources/UI/*.png,
#                  assets/Textures/Level/*.png
#   font-maker  -> assets/Fonts/Digits (the countdown's digits, from DejaVu Sans Bold)
#   level-gen   -> assets/Scenes/LevelAll.json, assets/Resources/UI_*.json,
#                  assets/Resources/Level/Level*.json, assets/Materials/Level, the arrow and cone meshes,
#                  the machines (Resources/Vehicles/Digger, DumpTruck, Resources/Machines/*,
#                  Materials/Machines, Meshes/Machines),
#                  and the autopilot's routes, tests/game/level/routes/Level*.json
# The levels copy the vehicles from assets/Resources/Vehicles, so run this again after a vehicle
# changes. Commit what it writes; the game's build never runs it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$root/build}"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja
fi
cmake --build "$dir" --parallel "${GAME_JOBS:-$(nproc)}" --target level-art atlas-packer font-maker level-gen

"$dir/tools/levelart/level-art" "$root/art/Sprites" "$root/assets"
"$dir/tools/atlaspacker/atlas-packer" "$root/art/Sprites/Hud" "$root/assets/Sprites/Hud/Hud"
"$dir/tools/fontmaker/font-maker" /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$root/assets/Fonts/Digits" --size 64 --ranges 45-58
"$dir/tools/levelgen/level-gen" "$root/assets" "$root/tests/game/level/routes"
