// gallery-gen <assets folder>
// Writes the screenshot gallery's pictures (Resources/UI/Screenshot/*.png), its template
// (Resources/MobileScreenshotManager.json) and its test scene (Scenes/MobileScreenshotDemo.json).
// The same run writes the same files.

#include <cstdio>
#include <exception>

#include "tools/gallerygen/Gallery.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery-gen <assets folder>\n");
        return 2;
    }
    const std::filesystem::path assets(argv[1]);
    try {
        gallerygen::WriteArt(assets);
        gallerygen::WriteManagerTemplate(assets);
        gallerygen::WriteDemoScene(assets);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery-gen: %s\n", e.what());
        return 1;
    }
    std::printf("gallery-gen: %s\n", assets.string().c_str());
    return 0;
}
