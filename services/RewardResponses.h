#pragma once
// A companion of the reward buttons for scene bindings: it switches a reward button off, and
// counts a number up on a label over a time.

#include <functional>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Text.h"

class RewardResponses : public platform::Behaviour {
    PLATFORM_OBJECT(RewardResponses, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> cashAnim;
    platform::Ref<platform::Text> cashAnimText;
    platform::Ref<platform::Text> TargetText;
    platform::Ref<platform::Text> TargetTotalText;
    platform::Ref<platform::Text> TargetMultiText;

    void ToggleWatchAdButton();
    platform::Routine DoAnim(platform::Ref<platform::Text> numberText, float from, float to, float time, std::function<void()> callback);
    // The coin rewards of the game change nothing.
    void CoinReward(int coin) {}
    void CoinRewardWithAnim(float pesent) {}
    void CoinCountRewardWithAnim(int targetReward) {}
    void CoinCountRewardWithAnim(int reward, int targetReward, float pesent) {}

    void Start() override;
};
