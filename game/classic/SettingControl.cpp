/*
 * Keeps three things in step for both sound and music: the state in GameData, the picture shown
 * for the switch and the saved value. Switches and volume steps change GameData first, since the
 * display and save helpers read it back instead of taking arguments. Music also has to reach its
 * audio source, which goes through ClassicMusic.
 */
#include "game/classic/SettingControl.h"

#include "game/classic/ClassicMusic.h"
#include "game/flow/GameData.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"

using namespace platform;

namespace {
constexpr float kStep = 0.2f;
// In single precision the steps from 1 run 0.8, 0.6, a hair above 0.4, then 0.2, and back up
// to 1: the volume stays within 0.2 to 1.
constexpr float kHighestBeforeStepUp = 0.801f;
constexpr float kLowestBeforeStepDown = 0.4f;

void ShowPair(const Ref<ClickableItem>& on, const Ref<ClickableItem>& off, bool isOn) {
    if (on) on->transform()->localScale(isOn ? Vector3::one() : Vector3::zero());
    if (off) off->transform()->localScale(isOn ? Vector3::zero() : Vector3::one());
}

// Going down, 0.6 becomes a hair above 0.4, which still passes the test and ends at 0.2, where the
// next step is refused. Going up, 0.8 is below 0.801 and becomes 1, where the next step is
// refused. False means the value is unchanged and there is nothing new to save.
bool Stepped(float& value, float step) {
    if (step > 0.0f ? value < kHighestBeforeStepUp : value > kLowestBeforeStepDown) {
        value += step;
        return true;
    }
    return false;
}
}  // namespace

void SettingControl::OnEnable() {
    m_clicks.Add(this, b_Goback, [] { GameData::LoadStartSurface(); });
    m_clicks.Add(this, soundOn, [this] { SetSoundState(); });
    m_clicks.Add(this, soundOff, [this] { SetSoundState(); });
    m_clicks.Add(this, BgmOn, [this] { SetBGMState(); });
    m_clicks.Add(this, BgmOff, [this] { SetBGMState(); });
}

void SettingControl::OnDisable() { m_clicks.RemoveAll(); }

void SettingControl::Start() {
    ShowSoundPair();
    ShowBgmPair();
    GameData::bgmValue = 1.0f;
    // ShowBgmPair applied the volume before it was set to 1, so it is applied once more.
    ClassicMusic::Apply();
}

void SettingControl::ShowSoundPair() { ShowPair(soundOn, soundOff, GameData::isOnSound); }

void SettingControl::ShowBgmPair() {
    ShowPair(BgmOn, BgmOff, GameData::isOnBgm);
    ClassicMusic::Apply();
}

void SettingControl::SaveSound() {
    // A volume of 0.6 is stored as 1.6 when on and as 0.6 when off; for volumes from 0.2 to 1 the
    // two ranges do not overlap.
    PlayerPrefs::SetFloat("SoundValue", GameData::isOnSound ? GameData::soundValue + 1.0f : GameData::soundValue);
}

void SettingControl::SaveBgm() { PlayerPrefs::SetFloat("BgmValue", GameData::isOnBgm ? GameData::bgmValue + 1.0f : GameData::bgmValue); }

void SettingControl::SetSound(bool on) {
    GameData::SetSound(on);
    ShowSoundPair();
    SaveSound();
}

void SettingControl::SetBgm(bool on) {
    GameData::isOnBgm = on;
    ClassicMusic::Mute(!on);
    ShowBgmPair();
    SaveBgm();
}

void SettingControl::SetSoundState() { SetSound(!GameData::isOnSound); }
void SettingControl::SetSoundStateOn() { SetSound(true); }
void SettingControl::SetSoundStateOff() { SetSound(false); }
void SettingControl::SetBGMState() { SetBgm(!GameData::isOnBgm); }
void SettingControl::SetBGMStateOn() { SetBgm(true); }
void SettingControl::SetBGMStateOff() { SetBgm(false); }

void SettingControl::StepSound(float step) {
    // Switching on saves by itself, so it is kept even when the step below is refused at the
    // limit.
    if (!GameData::isOnSound) SetSoundState();
    if (!Stepped(GameData::soundValue, step)) return;
    ShowSoundPair();
    SaveSound();
}

void SettingControl::StepBgm(float step) {
    if (!GameData::isOnBgm) SetBGMState();
    if (!Stepped(GameData::bgmValue, step)) return;
    ClassicMusic::Volume(GameData::bgmValue);
    ShowBgmPair();
    SaveBgm();
}

void SettingControl::IncreaseSound() { StepSound(kStep); }
void SettingControl::DecreaseSound() { StepSound(-kStep); }
void SettingControl::IncreaseBGM() { StepBgm(kStep); }
void SettingControl::DecreaseBGM() { StepBgm(-kStep); }
