/*
 * Polls the ad facade every frame and swaps the two faces when the answer changes; a press hands
 * this component to the facade, and the finished video comes back through OnRewardAdCompleted.
 */
#include "services/WatchAdButtonWithTwoStates.h"

#include "core/ActiveSwitch.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"

using namespace platform;

void WatchAdButtonWithTwoStates::ToggleActive(GameObject* target, bool flag) { ActiveSwitch::Set(target, flag); }

void WatchAdButtonWithTwoStates::Awake() {
    // No video is assumed at creation, so the unavailable face shows first.
    if (enabled()) SetAdState();
}

void WatchAdButtonWithTwoStates::Update() { CheckAdState(false); }

void WatchAdButtonWithTwoStates::CheckAdState(bool ignorePreState) {
    SDKManager* facade = SDKManager::Instance();
    adStateFlag = facade != nullptr && facade->IsRewardAdReady();
    // preAdStateFalg holds the state last applied, so the faces are touched only on a change,
    // unless the caller forces it.
    if (ignorePreState || adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdButtonWithTwoStates::SetAdState() {
    ToggleActive(availableObject.get(), adStateFlag);
    ToggleActive(noAvailableObject.get(), !adStateFlag);
    preAdStateFalg = adStateFlag;
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    if (onClickWatchVideoAnalyticsAction) onClickWatchVideoAnalyticsAction();
    // Counted before readiness is known, so taps that end in onNoAvailable count too.
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "tap times {0}");
    SDKManager* facade = SDKManager::Instance();
    // Asked afresh, since adStateFlag is only as recent as the last check.
    if (facade != nullptr && facade->IsRewardAdReady())
        facade->WatchRewardAd(this);
    else
        onNoAvailable.Invoke();
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "success times {0}");
    CheckAdState(false);
    OnReward.Invoke();
}
