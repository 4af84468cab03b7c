/*
 * Runs the cycle of rewards and cooldown behind the three buttons. Start restores the cooldown
 * from the stored values, Update counts it down and reopens watching, and OnRewardAdCompleted
 * counts rewards and starts the next cooldown. Stored values carry the cycle across runs, while
 * wait and lastTime mirror them in memory and must change along with them. The button effect at
 * the end works on its own and only scales its object.
 */
#include "services/WatchAdGetReward.h"

#include <algorithm>
#include <cmath>

#include "core/ActiveSwitch.h"
#include "platform/base/Format.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Log.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"

using namespace platform;

// For example, 00:10:00 on 2 January gives 2 * 86400 + 600 = 173400.
double WatchAdGetReward::DayClock() {
    const LocalDateTime now = LocalTime::Now();
    return static_cast<double>(now.DayOfYear()) * 86400.0 + now.hour * 3600.0 + now.minute * 60.0 + now.second;
}

void WatchAdGetReward::ToggleButton(Button* target, bool flag) {
    if (Object::IsAlive(target)) ActiveSwitch::Set(target->gameObject(), flag);
}

void WatchAdGetReward::ReadAdState() {
    SDKManager* facade = SDKManager::Instance();
    nowAdState = facade != nullptr && facade->IsRewardAdReady();
}

void WatchAdGetReward::Start() {
    if (autoAddWatchAdButtonEffect) {
        if (Button* b = watchAdButton.get()) b->gameObject()->AddComponent<WatchAdGetRewardButtonEffect>();
        // These two don't pulse, but they still grow while pressed.
        for (Button* b : {waitAdButton.get(), noAdButton.get()})
            if (b != nullptr) b->gameObject()->AddComponent<WatchAdGetRewardButtonEffect>()->IsAnimate = false;
    }
    if (Button* b = watchAdButton.get()) b->onClick.AddListener(this, [this] { OnWatchVideo(); });
    ReadAdState();
    // The default of 1 lets a keyword with nothing stored start out watchable.
    if (PlayerPrefs::GetInt(Key("CanWatch"), 1) == 1) {
        wait = false;
    } else {
        Format::ParseDouble(PlayerPrefs::GetString(Key("LastReTime"), "0"), lastTime);
        wait = true;
    }
    FreshButtonState();
}

void WatchAdGetReward::Update() {
    ReadAdState();
    if (wait) {
        // Subtract as doubles and narrow afterwards: late in the year the clock passes 30 million,
        // where a float can no longer hold every whole second.
        float r = static_cast<float>(lastTime - DayClock());
        // The clock starts again on 1 January: an end that lies further ahead than a whole
        // cooldown was set last year, and is over.
        if (r > waitTime) r = 0.0f;
        const float shown = std::max(r, 0.0f);
        // 125.7 seconds left gives 2 minutes and 5 seconds, shown as "02:05".
        const int minutes = static_cast<int>(shown / 60.0f);
        const int seconds = static_cast<int>(shown - minutes * 60.0f);
        if (Text* label = text.get()) label->text(Format::Composite("{0:D2}:{1:D2}", minutes, seconds));
        if (r <= 0.0f) {
            wait = false;
            PlayerPrefs::SetInt(Key("CanWatch"), 1);
        }
    }
    FreshButtonState();
    // Unscaled time lets the repeat guard run out even at a time scale of zero.
    if (keepTime > 0.0f) keepTime -= Time::unscaledDeltaTime();
}

void WatchAdGetReward::FreshButtonState() {
    // The three conditions exclude each other and cover every case, so one face shows at a time; a
    // running cooldown wins over the ad state.
    ToggleButton(watchAdButton.get(), nowAdState && !wait);
    ToggleButton(noAdButton.get(), !nowAdState && !wait);
    ToggleButton(waitAdButton.get(), wait);
}

void WatchAdGetReward::OnWatchVideo() {
    AnalyticsEvent::CheckLogEvent(sendAnalyticsEvnet, [this] { AnalyticsEvent::LogItemClickEvent(AnalyticsEvent::_watchAd, analyticsKeyWord); });
    if (SDKManager* facade = SDKManager::Instance()) facade->WatchRewardAd(this);
}

void WatchAdGetReward::OnRewardAdCompleted() {
    Log::Info(gameObject()->name() + "OnRewardAdCompleted", this);
    if (keepTime > 0.0f) return;
    keepTime = kRepeatGuardSeconds;
    // Written at each reward, but it only matters once CanWatch is 0, so the cooldown runs from
    // the last reward of the row.
    PlayerPrefs::SetString(Key("LastReTime"), Format::ToString(DayClock() + waitTime));
    const int times = PlayerPrefs::GetInt(Key("CanWatchTimes"), 0) + 1;
    PlayerPrefs::SetInt(Key("CanWatchTimes"), times);
    // With watchTimes at 3, the first two rewards store 1 and 2; the third reaches 3, closes
    // watching and resets the count for the next row.
    if (PlayerPrefs::GetInt(Key("CanWatchTimes"), 0) >= watchTimes) {
        PlayerPrefs::SetInt(Key("CanWatch"), 0);
        PlayerPrefs::SetInt(Key("CanWatchTimes"), 0);
        wait = true;
    }
    ReadAdState();
    Format::ParseDouble(PlayerPrefs::GetString(Key("LastReTime"), "0"), lastTime);
    FreshButtonState();
    AnalyticsEvent::CheckLogEvent(sendAnalyticsEvnet, [this] { AnalyticsEvent::LogItemSuccessEvent(AnalyticsEvent::_watchAd, analyticsKeyWord); });
    OnReward.Invoke();
}

void WatchAdGetRewardButtonEffect::Update() {
    const float target = nowValue * (1.0f + clickvalue * static_cast<float>(clickDir));
    const float dt = Time::deltaTime();
    Vector3 scale = transform()->localScale();
    // Moves by at most dt per frame, one unit of scale per second, so a press that adds 0.1 takes
    // about a tenth of a second to show.
    auto toward = [dt](float from, float to) { return from + std::clamp(to - from, -dt, dt); };
    transform()->localScale(Vector3(toward(scale.x, target), toward(scale.y, target), toward(scale.z, target)));
    if (IsAnimate) {
        nowValue += dt * static_cast<float>(nowDir) * 0.2f;
        // The direction is set, not flipped, so a long frame that overshoots a bound still turns
        // back. At 0.2 per second, the swing from 1.0 to 1.1 takes half a second.
        if (nowValue > 1.0f + animteValue) nowDir = -1;
        if (nowValue < 1.0f) nowDir = 1;
    }
}

void WatchAdGetRewardButtonEffect::OnPointerDown(PointerEventData&) {
    if (clickEffect) clickDir = 1;
}

void WatchAdGetRewardButtonEffect::OnPointerUp(PointerEventData&) {
    if (clickEffect) clickDir = 0;
}
