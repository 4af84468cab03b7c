// front-art <art folder> <assets folder>
// Draws the front end's pictures as PNG files:
//   <art folder>/Menu/             the menu, help and level-select sprites (sky, hills, clouds,
//                                  yard, truck, buttons and icons, level tiles, lock, ribbon)
//                                  with the sprites.json of the sliced ones; the atlas packer
//                                  turns the folder into the "Menu" collection
//   <assets>/Resources/Splash/     the two splash logos, shown on the interface canvas
//   <assets>/Resources/UI/Daily/   the daily bonus window's panel, cells, coin and close button
// Shapes are drawn from distances to their outlines and words from the DejaVu faces, so the
// same run writes the same files.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/frontart/Art.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: front-art <art folder> <assets folder>\n");
        return 2;
    }
    const std::filesystem::path art(argv[1]), assets(argv[2]);
    try {
        frontart::DrawMenu(art / "Menu");
        frontart::DrawSplash(assets / "Resources" / "Splash");
        frontart::DrawDaily(assets / "Resources" / "UI" / "Daily");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "front-art: %s\n", e.what());
        return 1;
    }
    return 0;
}
