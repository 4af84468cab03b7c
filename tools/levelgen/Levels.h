#pragma once
// The level templates, Resources/Level/Level<N>.json, and (when `routes` is given) the
// autopilot's route through each, routes/Level<N>.json.

#include <filesystem>

namespace levelgen {

void WriteLevels(const std::filesystem::path& assets, const std::filesystem::path& routes);

}  // namespace levelgen
