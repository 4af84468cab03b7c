/*
 * Takes a won level from saved stars to the next level. Start stores the result, begins the star
 * chain and raises the unlocked level. StarStep then advances from the end of one tween to the
 * next star until the index reaches 3, where HandToRateMe passes on the callback that shows the
 * buttons hidden in Awake. The tweens run on unscaled time, so stopped play does not hold them up.
 */
#include "game/screens/UI_Win.h"

#include "game/flow/MyGameManager.h"
#include "platform/audio/AudioClipManager.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/tween/ClassicTween.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKManager.h"
#include "ui/UITween.h"

using namespace platform;

std::string UI_Win::StarKey(int level) { return std::string(MyGameManager::levelGainStarStr) + std::to_string(level); }

void UI_Win::KeepBestStars(int level, int runStars) {
    const std::string key = StarKey(level);
    // A missing key reads as 0, so a first run without stars writes nothing, and neither does a
    // run that only equals the best.
    if (runStars > PlayerPrefs::GetInt(key, 0)) PlayerPrefs::SetInt(key, runStars);
}

void UI_Win::UnlockAfter(int level) {
    const int unlocked = PlayerPrefs::GetInt(MyGameManager::levelStr, 0);
    // With 3 stored, winning level 2 changes nothing, while winning level 3 stores 4.
    if (level < unlocked) return;
    // The limit is tested before adding: 24 becomes 25, and 25 or more is stored as 25.
    PlayerPrefs::SetInt(MyGameManager::levelStr, unlocked >= kHighestUnlock ? kHighestUnlock : unlocked + 1);
}

void UI_Win::Awake() {
    ::UITween::SetTweenHide("winOverButton");
    StopPlayAndPlace();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
}

void UI_Win::Start() {
    const MyGameManager* gm = MyGameManager::GetInstance();
    KeepBestStars(gm->curLevel, gm->curLevelGainStarNum);
    StarSequence();
    UnlockAfter(gm->curLevel);
}

void UI_Win::StarSequence() {
    // Unearned stars stay at this zero size and so remain invisible; the others grow from it.
    for (const Ref<GameObject>& s : stars)
        if (s) s->transform()->localScale(Vector3::zero());
    StarStep(0);
}

void UI_Win::StarStep(int index) {
    if (index >= 3) {
        HandToRateMe();
        return;
    }
    // The first star always shows, whatever the run's stars; the others as earned.
    if (index > 0 && MyGameManager::GetInstance()->curLevelGainStarNum < index + 1) {
        // Index 1 needs 2 stars and index 2 needs 3, so a run with 2 stars shows the first two and
        // skips the last.
        StarStep(index + 1);
        return;
    }
    GameObject* star = index < static_cast<int>(stars.size()) ? stars[static_cast<std::size_t>(index)].get() : nullptr;
    // A missing star is skipped rather than ending the chain, because the buttons appear only
    // after the last step.
    if (star == nullptr) {
        Log::Warning("UI_Win: star " + std::to_string(index + 1) + " is not set", this);
        StarStep(index + 1);
        return;
    }
    // Straight to the clip manager: the star sound plays whatever the sound switch says.
    AudioClipManager::Play("showStar");
    // If the screen is destroyed during a tween, the reference comes back empty and the chain ends
    // there.
    Ref<UI_Win> self(this);
    classic::Tweens::To(star->transform(), 0.3f,
                        classic::Params()
                            .Prop("localScale", Vector3::one())
                            .UpdateMode(classic::UpdateType::TimeScaleIndependentUpdate)
                            .OnComplete([self, index] {
                                if (UI_Win* w = self.get()) w->StarStep(index + 1);
                            }));
}

void UI_Win::HandToRateMe() {
    // The prompt may call back late, so the callback also checks that the screen still exists.
    Ref<UI_Win> self(this);
    auto showButtons = [self] {
        if (UI_Win* w = self.get()) w->ShowWinMenuButtons();
    };
    // Without the prompt the buttons come at once, so a won level can always be left.
    if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance())
        rateme->CompleteLevel(std::to_string(MyGameManager::GetInstance()->curLevel), showButtons);
    else
        showButtons();
}

void UI_Win::ShowWinMenuButtons() { ::UITween::ShowTween("winOverButton"); }

void UI_Win::PressNextLevelBtn(ClickableItem* item) {
    // A second press would raise curLevel again and skip a level.
    if (item != nullptr) item->enabled(false);
    Log::Info("PressNextLevelBtn", this);
    // The loading scene caps the level, so next after the last level plays the last again.
    MyGameManager::GetInstance()->curLevel += 1;
    Leave(nullptr, nullptr, &MyGameManager::GotoLoadingScene);
}
