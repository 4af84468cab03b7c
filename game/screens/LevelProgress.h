#pragma once
// What the level buttons read from the store and from their names: the highest unlocked level,
// each level's best stars, and a button's level number taken from the end of its object's name.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Object;
}

namespace LevelProgress {

// "level": the highest unlocked level (0 when the game has never stored one).
int UnlockedLevel();
// Level 1 is always open; the others once "level" has reached them.
bool IsUnlocked(int level);
// "levelGainStar" + level: the level's best stars 0 to 3 (0 when never won).
int BestStars(int level);
// Hides the stars a level has not earned (local scale zero); it never shows one again.
void HideUnearnedStars(const std::vector<platform::Ref<platform::GameObject>>& stars, int level);

// The last `digits` characters of `name` read as a whole number, white space around it allowed.
// A name too short for them, or whose end is not a number, reads 0 and is logged (with `context`).
int NumberAtEnd(std::string_view name, std::size_t digits, const platform::Object* context);

}  // namespace LevelProgress
