#pragma once
// The screenshot gallery's assets: its pictures (buttons, arrows, the spinner, the badge, the
// gallery button's camera icon and the logo stamped into shots) under Resources/UI/Screenshot,
// the template "MobileScreenshotManager" (manager, preview panel and gallery on one overlay
// canvas) and the test scene "MobileScreenshotDemo" with its capture buttons.

#include <filesystem>

namespace gallerygen {

void WriteArt(const std::filesystem::path& assets);
void WriteManagerTemplate(const std::filesystem::path& assets);
void WriteDemoScene(const std::filesystem::path& assets);

}  // namespace gallerygen
