#pragma once
// What the first-generation in-level menus share: panels hide by the scale (0, 0, 1) and pop in
// to (1, 1, 1) with a back ease-out, and a retry clears the run's flags and opens the level's
// scene again.

#include <string_view>

namespace platform {
class GameObject;
}

namespace classic {

void HidePanel(platform::GameObject* panel);
// Scales x and y to 1 in `time` seconds after `delay`; `name` names the tween for a later stop.
void PopIn(platform::GameObject* panel, float time, float delay = 0.0f, std::string_view name = {});
void RetryLevel();

}  // namespace classic
