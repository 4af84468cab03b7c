#pragma once
// The front end's pictures, drawn by front-art (see main.cpp for where each set goes).

#include <filesystem>

#include "platform/base/Color.h"

namespace frontart {

// The menu's sprites (backgrounds, buttons, icons, level tiles, lock, truck, ribbon), with the
// sprites.json of the sliced ones.
void DrawMenu(const std::filesystem::path& folder);
// The splash logos, drawn on the interface canvas.
void DrawSplash(const std::filesystem::path& folder);
// The daily bonus window's pictures, drawn on the interface canvas.
void DrawDaily(const std::filesystem::path& folder);

// The dump truck in side view, facing right, in a 460 x 250 frame scaled by `s`.
platform::Color TruckAt(float x, float y, float s);

}  // namespace frontart
