#pragma once
// A reward button with three faces: watch (a video is ready), wait (a cooldown runs, shown as
// "mm:ss") and no advert. It allows `watchTimes` rewards in a row, then a cooldown of
// `waitTime` seconds; the count and the cooldown are kept per keyword across runs, on the
// clock of the local day of the year.
//
// WatchAdGetRewardButtonEffect pulses a button and enlarges it while pressed.

#include <string>

#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Text.h"
#include "services/SDKComponent.h"

class WatchAdGetReward : public SDKComponent {
    PLATFORM_OBJECT(WatchAdGetReward, SDKComponent)
public:
    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    std::string keyWord;
    platform::Ref<platform::Button> watchAdButton;
    platform::Ref<platform::Button> waitAdButton;
    platform::Ref<platform::Button> noAdButton;
    platform::Ref<platform::Text> text;
    int watchTimes = 3;
    float waitTime = 600.0f;
    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0.0;
    float keepTime = 0.0f;
    platform::EventList OnReward;
    bool autoAddWatchAdButtonEffect = true;

    // A second completion this soon after a reward is the same reward.
    static constexpr float kRepeatGuardSeconds = 0.5f;

    void OnWatchVideo();
    void OnRewardAdCompleted() override;
    void FreshButtonState();
    static void ToggleButton(platform::Button* target, bool flag);
    // Seconds on the local day-of-year clock: day of the year times a day, plus the day's seconds.
    static double DayClock();

    void Start() override;
    void Update() override;

private:
    std::string Key(const char* suffix) const { return keyWord + suffix; }
    void ReadAdState();
};

class WatchAdGetRewardButtonEffect : public platform::Behaviour,
                                     public platform::IPointerDownHandler,
                                     public platform::IPointerUpHandler {
    PLATFORM_OBJECT(WatchAdGetRewardButtonEffect, platform::Behaviour)
public:
    bool clickEffect = true;
    bool IsAnimate = true;
    float animteValue = 0.1f;
    float clickvalue = 0.1f;
    float nowValue = 1.0f;
    int nowDir = 1;
    int clickDir = 0;

    void Update() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
};
