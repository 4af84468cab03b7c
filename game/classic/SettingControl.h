#pragma once
// The first-generation settings screen: sound and music switches (for each an "on" and an
// "off" picture button, one of them shown), volume steps of 0.2 and a back button. Each change
// is saved at once: "SoundValue" and "BgmValue" hold the volume, plus 1 while the switch is on.
// A volume step while the switch is off switches it on first.

#include "game/classic/ClickHandlers.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class ClickableItem;
}

class SettingControl : public platform::Behaviour {
    PLATFORM_OBJECT(SettingControl, platform::Behaviour)
public:
    platform::Ref<platform::ClickableItem> soundOn;
    platform::Ref<platform::ClickableItem> soundOff;
    platform::Ref<platform::ClickableItem> BgmOn;
    platform::Ref<platform::ClickableItem> BgmOff;
    platform::Ref<platform::ClickableItem> b_Goback;

    void SetSoundState();
    void SetSoundStateOn();
    void SetSoundStateOff();
    void SetBGMState();
    void SetBGMStateOn();
    void SetBGMStateOff();
    void IncreaseSound();
    void DecreaseSound();
    void IncreaseBGM();
    void DecreaseBGM();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SetSound(bool on);
    void SetBgm(bool on);
    void StepSound(float step);
    void StepBgm(float step);
    void ShowSoundPair();
    void ShowBgmPair();
    static void SaveSound();
    static void SaveBgm();
    ClickHandlers m_clicks;
};
