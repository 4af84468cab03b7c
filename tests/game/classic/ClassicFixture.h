#pragma once
// The first-generation scenes as the game ships them (the build list and the scene files),
// opened one at a time on a 1280 x 720 screen with a recording audio backend, for tests of what
// a player sees and hears.

#include <string>

#include "game/GameFixture.h"
#include "game/flow/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/InputTesting.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/testing/RecordingAudioBackend.h"

namespace game_testing {

class ClassicTest : public GameTest {
protected:
    ClassicTest() : audio(platform::testing::RecordingAudioBackend::Install()) {
        platform::SceneManager::LoadBuildList();
        platform::testing::SetScreenSize(1280, 720);
    }

    void Open(const std::string& scene) {
        ASSERT_NE(platform::SceneManager::LoadSceneImmediate(scene), nullptr) << scene;
        t.Step();
    }
    static std::string Active() { return platform::SceneManager::GetActiveScene().name(); }
    // Frames of a 30th of a second, as the menus run on a device.
    void Wait(float seconds) { t.StepSeconds(seconds, 1.0f / 30.0f); }

    template <class T>
    static T* Find() {
        return platform::FindObjectOfType<T>(true);
    }
    static void Click(const platform::Ref<platform::ClickableItem>& item) {
        ASSERT_TRUE(item);
        item->SimulateClick();
    }
    static platform::Vector3 Scale(const platform::Ref<platform::ClickableItem>& item) { return item->transform()->localScale(); }
    static std::string SpriteName(const platform::Ref<platform::BaseSprite>& s) { return s ? s->spriteName() : "(none)"; }
    static platform::AudioSource* Music() {
        platform::Camera* camera = platform::Camera::main();
        return camera != nullptr ? camera->GetComponent<platform::AudioSource>() : nullptr;
    }

    platform::testing::RecordingAudioBackend& audio;
};

}  // namespace game_testing
