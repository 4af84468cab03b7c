// front-gen <assets folder>
// Writes the front end's scenes and templates from the sprites of the "Menu", "Common" and "Hud"
// collections and the canvas pictures under Resources:
//   Scenes/Splash.json, Scenes/Conver.json (the main menu), Scenes/LevelSelect.json, Scenes/Help.json
//   Resources/ExitGame.json (the exit dialog)
//   Resources/Widget/DailyPanel.json (the daily bonus window), Animations/Daily/ (its cells' animation)
// The same run writes the same files.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/frontgen/Scenes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: front-gen <assets folder>\n");
        return 2;
    }
    const std::filesystem::path assets(argv[1]);
    try {
        frontgen::WriteSplash(assets);
        frontgen::WriteMainMenu(assets);
        frontgen::WriteLevelSelect(assets);
        frontgen::WriteHelp(assets);
        frontgen::WriteExitDialog(assets);
        frontgen::WriteDailyPanel(assets);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "front-gen: %s\n", e.what());
        return 1;
    }
    std::printf("front-gen: %s\n", assets.string().c_str());
    return 0;
}
