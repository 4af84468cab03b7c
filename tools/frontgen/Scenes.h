#pragma once
// The front end's scenes and templates, each written under the assets folder.

#include <filesystem>

namespace frontgen {

void WriteSplash(const std::filesystem::path& assets);       // Scenes/Splash.json
void WriteMainMenu(const std::filesystem::path& assets);     // Scenes/Conver.json
void WriteLevelSelect(const std::filesystem::path& assets);  // Scenes/LevelSelect.json
void WriteHelp(const std::filesystem::path& assets);         // Scenes/Help.json
void WriteExitDialog(const std::filesystem::path& assets);   // Resources/ExitGame.json
// Resources/Widget/DailyPanel.json, with its cells' animation under Animations/Daily/.
void WriteDailyPanel(const std::filesystem::path& assets);

// The first-generation front end: Scenes/StartSurface.json (with Sprites/Menu/Classic.spriteanim,
// the opening box's clip), ChooseLevel.json, HelpPages.json, Setting.json and LoadLevelScene.json
// (a level's in-level menus), and the templates Resources/Prefab/WinMenu.json and
// Resources/Prefab/ClassicLoading.json (the loading overlay).
void WriteClassicLoading(const std::filesystem::path& assets);
void WriteStartSurface(const std::filesystem::path& assets);
void WriteChooseLevel(const std::filesystem::path& assets);
void WriteHelpPages(const std::filesystem::path& assets);
void WriteSetting(const std::filesystem::path& assets);
void WriteWinMenu(const std::filesystem::path& assets);
void WriteLoadLevelScene(const std::filesystem::path& assets);
// Scenes/SceneSwitcher.json: a test build's scene switcher, a drop-down of scene names.
void WriteSceneSwitcher(const std::filesystem::path& assets);

}  // namespace frontgen
