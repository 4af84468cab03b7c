/*
 * Switches off whichever reward buttons sit on its own object and counts a number up or down on a
 * text label, one step per frame. The two button kinds are looked up apart, so an object may carry
 * either, both or neither.
 */
#include "services/RewardResponses.h"

#include <string>

#include "core/TimeManager.h"
#include "platform/runtime/Time.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "services/WatchAdGetReward.h"

using namespace platform;

void RewardResponses::Start() {
    if (GameObject* anim = cashAnim.get()) anim->SetActive(false);
}

void RewardResponses::ToggleWatchAdButton() {
    if (auto* reward = GetComponent<WatchAdGetReward>()) {
        reward->enabled(false);
        WatchAdGetReward::ToggleButton(reward->watchAdButton.get(), false);
    }
    if (auto* twoStates = GetComponent<WatchAdButtonWithTwoStates>()) {
        twoStates->enabled(false);
        WatchAdButtonWithTwoStates::ToggleActive(twoStates->availableObject.get(), false);
    }
}

Routine RewardResponses::DoAnim(Ref<Text> numberText, float from, float to, float time, std::function<void()> callback) {
    float timer = 0.0f;
    while (timer <= time) {
        // Counts on while play is stopped, on the frame's real time then.
        timer += TimeManager::scale() == 0.0f ? Time::unscaledDeltaTime() : Time::deltaTime();
        // From 100 to 200 over 2 seconds, a timer of 0.5 gives 0.25 * 100 + 100 = 125.
        if (Text* label = numberText.get()) label->text(std::to_string(static_cast<int>(timer / time * (to - from) + from)));
        co_await nullptr;
    }
    // The last pass can carry the timer past time, so the exact end value is written before the
    // callback.
    if (Text* label = numberText.get()) label->text(std::to_string(static_cast<int>(to)));
    if (callback) callback();
}
