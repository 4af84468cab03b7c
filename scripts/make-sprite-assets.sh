#!/usr/bin/env bash
# make-sprite-assets.sh [build-dir]: remakes the sprite collections and sprite fonts under assets/.
#   art/Sprites/<Name>/*.png (+ sprites.json)  ->  assets/Sprites/<Name>/<Name>.sprites + .atlas.png
#   DejaVu faces (fonts-dejavu-core)           ->  assets/Fonts/<Face>.font + .atlas.png
# The common pictures in art/Sprites/Common are drawn by the sprite-art tool first. Add art by
# dropping PNGs into a folder under art/Sprites/ and running this; commit what it writes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$root/build}"
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja
fi
cmake --build "$dir" --parallel "${GAME_JOBS:-$(nproc)}" --target atlas-packer font-maker sprite-art

"$dir/tools/spriteart/sprite-art" "$root/art/Sprites/Common"
for folder in "$root"/art/Sprites/*/; do
  name="$(basename "$folder")"
  "$dir/tools/atlaspacker/atlas-packer" "$folder" "$root/assets/Sprites/$name/$name"
done

faces=/usr/share/fonts/truetype/dejavu
"$dir/tools/fontmaker/font-maker" "$faces/DejaVuSans.ttf" "$root/assets/Fonts/DejaVuSans" --size 32
"$dir/tools/fontmaker/font-maker" "$faces/DejaVuSans-Bold.ttf" "$root/assets/Fonts/DejaVuSansBold" --size 48
