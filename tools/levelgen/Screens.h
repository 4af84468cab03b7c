#pragma once
// The pause, win and lose screens: Resources/UI_Pause.json, UI_Win.json and UI_Lose.json.

#include <filesystem>

namespace levelgen {

void WriteScreens(const std::filesystem::path& assets);

}  // namespace levelgen
