#pragma once
// A small multi-stage level built in code: the two vehicle slots ("Car" and "Car02", each a Car
// with its guide arrow), two secondary spaces whose markers are the arrows' two targets, the
// two chase cameras and the display. Every level's template is this one, so a test picks the
// level whose stage rules it wants.

#include <string>

#include "game/GameFixture.h"
#include "game/cameras/SmoothFollow.h"
#include "game/flow/MyGameManager.h"
#include "game/level/Arrow.h"
#include "game/level/TrueParkingSpace02.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"

namespace game_testing {

class StageTest : public GameTest {
protected:
    ~StageTest() override { firstSlotAims = true; }

    static platform::GameObject* BuildStages() {
        using namespace platform;
        GameObject* root = GameObject::Create("Stages");
        Transform* targets[2];
        for (int i = 0; i < 2; ++i) {
            GameObject* space = GameObject::Create("Space" + std::to_string(i + 1));
            space->transform()->SetParent(root->transform(), false);
            space->transform()->localPosition(Vector3(20.0f * (i + 1), 0, 0));
            space->AddComponent<TrueParkingSpace02>();
            GameObject* target = GameObject::Create("Target");
            target->transform()->SetParent(space->transform(), false);
            targets[i] = target->transform();
        }
        for (const char* tag : {"Car", "Car02"}) {
            GameObject* car = GameObject::Create(tag);
            car->tag(tag);
            car->transform()->SetParent(root->transform(), false);
            car->transform()->localPosition(Vector3(std::string(tag) == "Car" ? -5.0f : 5.0f, 0.5f, 0));
            car->AddComponent<Car>();
            GameObject* arrowObject = GameObject::Create("Arrow");
            arrowObject->transform()->SetParent(car->transform(), false);
            auto* arrow = arrowObject->AddComponent<Arrow>();
            if (std::string(tag) == "Car02" || firstSlotAims) arrow->targets = {targets[0], targets[1]};
            arrow->initPoses = {Vector3(0, 3, 0), Vector3(0, 2, 1), Vector3(0, 4, 0)};
            arrow->initScales = {Vector3(1, 1, 1), Vector3(0.5f, 0.5f, 0.5f), Vector3(2, 2, 2)};
        }
        return root;
    }

    // The display on `level`, with its two chase cameras, after its first frame.
    UI_Game* Open(int level) {
        using namespace platform;
        MyGameManager::GetInstance()->curLevel = level;
        for (int i = 0; i < 2; ++i) {
            GameObject* rig = GameObject::Create(i == 0 ? "Camera1" : "Camera2");
            follow[i] = rig->AddComponent<SmoothFollow>();
            for (const char* name : {"Camera1", "Camera2", "Camera3"}) {
                SmoothFollowData preset;
                preset.name = name;
                follow[i]->cameraList.push_back(preset);
            }
        }
        UI_Game* ui = GameObject::Create("Display")->AddComponent<UI_Game>();
        ui->sf = follow[0];
        ui->sf02 = follow[1];
        Steps(1);
        return ui;
    }

    // Whether the first slot's arrow has the targets too (levels that open with a scoop lower
    // the stage index once for every arrow that has them).
    inline static bool firstSlotAims = true;

    static Car* Slot(const char* tag) { return platform::GameObject::FindWithTag(tag)->GetComponent<Car>(); }
    static Arrow* ArrowOf(Car* car) { return car->GetComponentInChildren<Arrow>(true); }
    static platform::Transform* Target(int index) {
        return platform::GameObject::Find("Space" + std::to_string(index))->transform()->Find("Target");
    }
    static MyGameManager* Game() { return MyGameManager::GetInstance(); }

    StandInLevels levels{[] { return BuildStages(); }};
    SmoothFollow* follow[2] = {nullptr, nullptr};
};

}  // namespace game_testing
