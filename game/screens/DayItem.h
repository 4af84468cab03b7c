#pragma once
// One day cell of the daily bonus window: uncollected (its template look), collected (the
// collected picture, no reward text), or today's ("TODAY", then one second later the reward
// text, the collected picture, the "GetCoins" animation and the collect sound).

#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class Text;
}  // namespace platform

class DayItem : public platform::Behaviour {
    PLATFORM_OBJECT(DayItem, platform::Behaviour)
public:
    platform::Ref<platform::Text> day;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> money;
    platform::Ref<platform::Image> hasImage;
    int coins = 0;
    bool hideMoney = false;
    platform::Ref<platform::Animator> showAnimator;
    platform::Ref<platform::AudioClip> sound;
    platform::Ref<platform::AudioSource> getCoinsAudio;

    // "+" and the amount.
    std::string RewardText() const { return "+" + std::to_string(coins); }

    void SetToHasGet();
    void ShowAnimate();
    void PlayGetCoins();
    void PlaySound();
    void SetToNoGet() {}

    void Awake() override;
};
