#pragma once
// A rewarded-video button with an available and an unavailable face. A press asks for a video
// when one is ready and otherwise runs the scene's no-advert event; a reward runs its reward
// event. Taps and rewards are counted under its keyword.

#include <functional>
#include <string>

#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "services/SDKComponent.h"

class WatchAdButtonWithTwoStates : public SDKComponent {
    PLATFORM_OBJECT(WatchAdButtonWithTwoStates, SDKComponent)
public:
    using WatchAdButton = platform::EventList;

    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    platform::Ref<platform::GameObject> availableObject;
    platform::Ref<platform::GameObject> noAvailableObject;
    std::function<void()> onClickWatchVideoAnalyticsAction;
    WatchAdButton onNoAvailable;
    WatchAdButton OnReward;

    void OnClickWatchVideo();
    void OnRewardAdCompleted() override;
    void CheckAdState(bool ignorePreState);
    void CheckVidwoAdPreloadState() { CheckAdState(false); }
    void SetAdState();
    // Shows or hides an object only when its own active flag differs; a missing one is fine.
    static void ToggleActive(platform::GameObject* target, bool flag);

    void Awake() override;
    void Update() override;
};
