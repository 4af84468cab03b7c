#!/usr/bin/env bash
# make-gallery-assets.sh [build-dir]: remakes the screenshot gallery's assets under assets/:
#   gallery-gen -> assets/Resources/UI/Screenshot/*.png (buttons, arrows, spinner, badge, the
#                  gallery button and the logo stamped into shots),
#                  assets/Resources/MobileScreenshotManager.json (manager, preview and gallery),
#                  assets/Scenes/MobileScreenshotDemo.json (the gallery's test scene)
# Commit what it writes; the game's build never runs it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$root/build}"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja
fi
cmake --build "$dir" --parallel "${GAME_JOBS:-$(nproc)}" --target gallery-gen
"$dir/tools/gallerygen/gallery-gen" "$root/assets"
