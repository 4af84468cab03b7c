#pragma once
// The level templates: Resources/Level/Level<N>.json.

#include <filesystem>

namespace levelgen {

void WriteLevels(const std::filesystem::path& assets);

}  // namespace levelgen
