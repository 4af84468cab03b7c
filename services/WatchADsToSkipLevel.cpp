/*
 * Decides whether the current level may be skipped and carries out the skip itself. The current
 * level comes from GameLink and the highest opened one from the stored "level" value; Start
 * compares the two and shows or hides the button's object. SuccessSkipLevel raises the stored
 * value first and then moves the game on.
 */
#include "services/WatchADsToSkipLevel.h"

#include <string>

#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "services/GameLink.h"
#include "ui/dialog/InfoWindowsCtrl.h"

using namespace platform;

namespace {
void ShowNoVideo(GameObject* target) { InfoWindowsCtrl::AddInfo(target, InfoWindowsCtrl::notAdCheckinternet, "", true, "", false); }
}  // namespace

void WatchADsToSkipLevel::Start() { CheckButtonState(); }

void WatchADsToSkipLevel::CheckButtonState() { gameObject()->SetActive(CanShowSkipLevelButton()); }

bool WatchADsToSkipLevel::IsLastLevel() {
    const GameLink& game = GameLink::Current();
    const bool last = game.CurLevel() >= game.LevelCount();
    if (last) Log::Info(" Last Level");
    return last;
}

// With level 4 current, a stored 5 or more hides the button and a stored 4 shows it; a missing
// value counts as 0.
bool WatchADsToSkipLevel::CanShowSkipLevelButton() {
    const int level = GameLink::Current().CurLevel();
    bool result = false;
    if (IsLastLevel()) {
        result = false;
    } else if (PlayerPrefs::GetInt("level", 0) >= level + 1) {
        Log::Info("Next Level unlocked");
    } else {
        Log::Info("Level:" + std::to_string(level));
        result = true;
    }
    Log::Info(Format::Composite("Can Show Skip Button : {0} --> {1} -> Time: {2}", level, result, Time::realtimeSinceStartup()));
    return result;
}

void WatchADsToSkipLevel::SetNextLevelUnlock() {
    const int next = GameLink::Current().CurLevel() + 1;
    // Only ever raises the stored value, so replaying an early level can't close later ones.
    if (PlayerPrefs::GetInt("level", 0) < next) PlayerPrefs::SetInt("level", next);
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
    const GameLink& game = GameLink::Current();
    if (IsLastLevel()) {
        game.GotoLoadingLevelSelect();
        return;
    }
    // Must run before SetCurLevel: it opens the level after the current one, so after the move it
    // would open one too many.
    SetNextLevelUnlock();
    game.SetCurLevel(game.CurLevel() + 1);
    TimeManager::scale(1.0f);
    game.GotoLoadingScene();
}

void WatchADsToSkipLevel::OnAdNoAvailable() { ShowNoVideo(gameObject()); }

void NoADAvailable::ShowNoAdDialog() { ShowNoVideo(gameObject()); }
