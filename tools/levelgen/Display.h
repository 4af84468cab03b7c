#pragma once
// The game scene "LevelAll": the in-level display, its countdown and controls, the precision
// bars, the chase cameras and the light.

#include <filesystem>

namespace levelgen {

void WriteGameScene(const std::filesystem::path& assets);

}  // namespace levelgen
