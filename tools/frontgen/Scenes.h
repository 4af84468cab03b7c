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

}  // namespace frontgen
