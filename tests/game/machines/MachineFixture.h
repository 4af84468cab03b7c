#pragma once
// The machines in a level as the game runs them: the in-level display (on an empty level
// template, so that the test builds what it needs) with a chase camera that has the three
// presets, and the run state of the chosen level. The stage advance the machines end with is
// seen as MyGameManager's target index going up.

#include <string>

#include "game/GameFixture.h"
#include "game/cameras/SmoothFollow.h"
#include "game/flow/MyGameManager.h"
#include "game/level/UI_Game.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Transform.h"

namespace game_testing {

class MachineTest : public GameTest {
protected:
    MachineTest() {
        for (int level = 1; level <= 24; ++level)
            platform::Resources::RegisterTemplate("Level/Level" + std::to_string(level),
                                                  [] { return platform::GameObject::Create("EmptyLevel"); });
    }
    ~MachineTest() override {
        for (int level = 1; level <= 24; ++level) platform::Resources::Unregister("Level/Level" + std::to_string(level));
    }

    // The display on `level` after its first frame; the stage index starts at 1 of `stages`.
    UI_Game* OpenDisplay(int level, int stages = 5) {
        using namespace platform;
        Game()->curLevel = level;
        GameObject* rig = GameObject::Create("Camera1");
        follow = rig->AddComponent<SmoothFollow>();
        for (const char* name : {"Camera1", "Camera2", "Camera3"}) {
            SmoothFollowData preset;
            preset.name = name;
            follow->cameraList.push_back(preset);
        }
        follow->cameraName = "Camera2";
        UI_Game* ui = GameObject::Create("Display")->AddComponent<UI_Game>();
        ui->sf = follow;
        Steps(1);
        Game()->targetCount = stages;
        Game()->targetIndex = 1;
        return ui;
    }

    // Frames of one physics step until `done` holds; false after `seconds`.
    template <class Pred>
    bool StepUntil(Pred done, float seconds = 60.0f) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }

    // How many times the level was moved on since the display opened.
    static int Advances() { return Game()->targetIndex - 1; }
    static MyGameManager* Game() { return MyGameManager::GetInstance(); }

    static platform::Transform* Child(platform::Transform* parent, const std::string& name, const platform::Vector3& at,
                                      const platform::Vector3& euler = platform::Vector3::zero()) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        go->transform()->localPosition(at);
        go->transform()->localEulerAngles(euler);
        return go->transform();
    }

    SmoothFollow* follow = nullptr;
};

}  // namespace game_testing
