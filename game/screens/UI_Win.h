#pragma once
// The win screen. On its first frame it keeps the run's stars if they beat the best ones of the
// level, plays the star sequence and unlocks the next level; after the stars it hands the level
// to the rate-me step, and its buttons appear only when that step calls back.
//
// The unlocked level is the stored value plus one, whatever level was won, so replaying an
// early level unlocks nothing new; it stops at 25 (one past the last level), so a damaged or
// tampered store cannot overflow it.

#include <string>
#include <vector>

#include "game/screens/LevelScreen.h"
#include "platform/runtime/GameObject.h"

class UI_Win : public LevelScreen {
    PLATFORM_OBJECT(UI_Win, LevelScreen)
public:
    static constexpr int kHighestUnlock = 25;

    // The three stars, in order.
    std::vector<platform::Ref<platform::GameObject>> stars;

    void PressNextLevelBtn(platform::ClickableItem* item);
    // The rate-me step's continuation.
    void ShowWinMenuButtons();

    // The key of a level's best stars ("levelGainStar7").
    static std::string StarKey(int level);
    // Stores the run's stars as the level's best when they beat the stored ones.
    static void KeepBestStars(int level, int runStars);
    // Raises the unlocked level by one when `level` is at least the stored one.
    static void UnlockAfter(int level);

    void Awake() override;
    void Start() override;

private:
    void StarSequence();
    // Star `index` (0..2) scales up with its sound when the run earned it, then the next one;
    // after the third the level goes to the rate-me step.
    void StarStep(int index);
    void HandToRateMe();
};
