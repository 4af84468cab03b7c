/*
 * Prepares the start screen and routes its buttons. OnEnable attaches the click handlers, then
 * Start hands over the loading overlay, reads the stored settings into GameData and starts the
 * fly-in. Starting a game runs as a coroutine, so the start sound gets its time before the level
 * chooser replaces the scene; settings and help load their scenes at once.
 */
#include "game/classic/StartSurfaceControl.h"

#include "game/classic/ClassicMusic.h"
#include "game/flow/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Application.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

namespace {
// A stored value above this means the switch was on (the volume plus 1).
constexpr float kSwitchedOn = 1.001f;
// Lies above kSwitchedOn, so with nothing stored both sound and music start switched on. A stored
// 1.6 (volume 0.6, on) also passes the test, while 0.6 (off) does not.
constexpr float kUnset = 2.0f;

void FlyFrom(ClickableItem* button, float dx, float dy) {
    if (button == nullptr) return;
    GameObject* go = button->gameObject();
    // The offset is added to the present position and used as the starting point, so the button
    // ends where the scene placed it after one second.
    named::MoveFrom(go, named::Hash{{"position", go->transform()->position() + Vector3(dx, dy, 0.0f)}, {"time", 1.0f}});
}
}  // namespace

void StartSurfaceControl::ReadSettings() {
    if (Application::platform() == RuntimePlatform::Android) GameData::isPC = false;
    GameData::isEnglisgVersion = true;
    // Through SetSound, so the buttons' click sounds follow the stored switch from the start.
    GameData::SetSound(PlayerPrefs::GetFloat("SoundValue", kUnset) > kSwitchedOn);
    GameData::soundValue = 1.0f;
    GameData::isOnBgm = PlayerPrefs::GetFloat("BgmValue", kUnset) > kSwitchedOn;
    GameData::bgmValue = 1.0f;
    // Comes last, once isOnBgm and bgmValue hold the values just read.
    ClassicMusic::Apply();
}

void StartSurfaceControl::OnEnable() {
    if (!m_clicks.empty()) return;
    m_clicks.Add(this, b_StartGame, [this] { StartGame(); });
    m_clicks.Add(this, b_MoreGame, [] { GameData::MoreGames(); });
    m_clicks.Add(this, b_Setting, [this] { Setting(); });
    m_clicks.Add(this, b_Help, [this] { OnHelp(); });
    m_clicks.Add(this, b_Quit, [this] { Quit(); });
}

void StartSurfaceControl::Start() {
    GameData::loadingOverlayTemplate = loadingOverlayTemplate;
    ReadSettings();
    StartCoroutine(FlyIn());
}

Routine StartSurfaceControl::FlyIn() {
    FlyFrom(b_MoreGame.get(), -5.0f, 2.0f);
    FlyFrom(b_Help.get(), -4.0f, 3.0f);
    FlyFrom(b_Setting.get(), -3.0f, 2.0f);
    co_await NextFrame{};
}

void StartSurfaceControl::StartGame() { StartCoroutine(PlayStartAndLoad()); }

Routine StartSurfaceControl::PlayStartAndLoad() {
    if (GameData::isOnSound) {
        ClassicMusic::Stop();
        if (AudioSource* sound = b_StartGame ? b_StartGame->GetComponent<AudioSource>() : nullptr) {
            sound->volume(GameData::soundValue);
            sound->Play();
        }
        // The wait runs even when the button or its audio source is absent; loading the scene
        // straight away would leave the sound no time to be heard.
        co_await WaitForSeconds(1.5f);
    } else {
        co_await WaitForSeconds(0.0f);
    }
    SceneManager::LoadScene("ChooseLevel");
}

void StartSurfaceControl::Setting() {
    SceneManager::LoadScene("Setting");
    Log::Info("Setting");
}

void StartSurfaceControl::OnHelp() {
    Log::Info("Help");
    SceneManager::LoadScene("Help");
}

void StartSurfaceControl::Quit() { Application::Quit(); }
