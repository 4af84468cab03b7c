/*
 * Reads level progress from the stored preferences on each call and keeps no copy, so a button
 * sees a newly stored value the next time it asks.
 */
#include "game/screens/LevelProgress.h"

#include <string>

#include "game/flow/MyGameManager.h"
#include "platform/base/Format.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace LevelProgress {

int UnlockedLevel() { return PlayerPrefs::GetInt(MyGameManager::levelStr, 0); }

bool IsUnlocked(int level) { return level == 1 || UnlockedLevel() >= level; }

int BestStars(int level) { return PlayerPrefs::GetInt(std::string(MyGameManager::levelGainStarStr) + std::to_string(level), 0); }

void HideUnearnedStars(const std::vector<Ref<GameObject>>& stars, int level) {
    const int earned = BestStars(level);
    // Star i needs more than i stars earned: with 2 earned, indexes 0 and 1 are left as they are
    // and index 2 is scaled to zero. Entries past the third are not touched.
    for (std::size_t i = 0; i < stars.size() && i < 3; ++i)
        if (static_cast<int>(i) >= earned && stars[i]) stars[i]->transform()->localScale(Vector3::zero());
}

int NumberAtEnd(std::string_view name, std::size_t digits, const Object* context) {
    int number = 0;
    // The length is tested first because a shorter name would make the start position wrap below
    // zero. "Level07" with 2 digits parses "07" and gives 7.
    if (name.size() >= digits && Format::ParseInt(name.substr(name.size() - digits), number)) return number;
    Log::Warning("\"" + std::string(name) + "\" does not end in a level number; it reads level 0", context);
    return 0;
}

}  // namespace LevelProgress
