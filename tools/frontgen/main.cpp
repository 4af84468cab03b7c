// front-gen <assets folder>
// Writes the front end's scenes and templates from the sprites of the "Menu", "Common" and "Hud"
// collections and the canvas pictures under Resources:
//   Scenes/Splash.json, Scenes/Conver.json (the main menu), Scenes/LevelSelect.json, Scenes/Help.json
//   Resources/ExitGame.json (the exit dialog)
//   Resources/Widget/DailyPanel.json (the daily bonus window), Animations/Daily/ (its cells' animation)
//   the first generation's Scenes/StartSurface.json, ChooseLevel.json, HelpPages.json, Setting.json,
//   LoadLevelScene.json, Resources/Prefab/WinMenu.json and ClassicLoading.json, and the test
//   builds' Scenes/SceneSwitcher.json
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
        frontgen::WriteClassicLoading(assets);
        frontgen::WriteStartSurface(assets);
        frontgen::WriteChooseLevel(assets);
        frontgen::WriteHelpPages(assets);
        frontgen::WriteSetting(assets);
        frontgen::WriteWinMenu(assets);
        frontgen::WriteLoadLevelScene(assets);
        frontgen::WriteSceneSwitcher(assets);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "front-gen: %s\n", e.what());
        return 1;
    }
    std::printf("front-gen: %s\n", assets.string().c_str());
    return 0;
}
