#pragma once
// The game scene as the game opens it: the build list of the game's assets, the level chosen in
// the run state, and "LevelAll" loaded with its display, the level template and its vehicle;
// and the road into a level through the loading scene, driven by the autopilot.

#include <string>

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/Autopilot.h"
#include "game/level/UI_Game.h"
#include "game/screens/UI_Win.h"
#include "game/vehicle/Car.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

namespace game_testing {

inline Car* DrivenCar() { return UI_Game::instance ? UI_Game::instance->carTarget.get() : nullptr; }

// Starts `level` the way a level button does and runs until the game scene has its vehicle.
inline Car* EnterLevel(platform::testing::TestWorld& t, int level) {
    platform::SceneManager::LoadBuildList();
    MyGameManager::GetInstance()->curLevel = level;
    MyGameManager::GetInstance()->GotoLoadingScene();
    for (int i = 0; i < 300 && (DrivenCar() == nullptr || platform::SceneManager::GetActiveScene().name() != "LevelAll"); ++i)
        t.Step(0.02f);
    if (DrivenCar() == nullptr) ADD_FAILURE() << "level " << level << " did not start";
    return DrivenCar();
}

// The autopilot on the level's route, through Car or (with `byTouch`) through the display.
inline Autopilot* StartAutopilot(Car* car, int level, bool byTouch = false) {
    auto* pilot = platform::GameObject::Create("Autopilot")->AddComponent<Autopilot>();
    pilot->car = car;
    pilot->legs = LoadRoute(level);
    if (byTouch) pilot->touches = UI_Game::instance;
    return pilot;
}

// Frames of one physics step until the win screen is up (nullptr, with a failure naming where
// the vehicle stands, after `seconds` or a loss).
inline UI_Win* DriveUntilWin(platform::testing::TestWorld& t, const Autopilot& pilot, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
        t.Step(0.02f);
        if (UI_Win* win = platform::FindObjectOfType<UI_Win>()) return win;
        if (MyGameManager::GetInstance()->isLose) break;
    }
    const MyGameManager* gm = MyGameManager::GetInstance();
    ADD_FAILURE() << "no win: " << pilot.where() << ", stage " << gm->targetIndex << " of " << gm->targetCount << ", lost "
                  << gm->isLose;
    return nullptr;
}

class LevelTest : public GameTest {
protected:
    // The build list is the process's, as the files on disk are; the next test starts without.
    ~LevelTest() override { platform::SceneManager::SetBuildList({}); }

    // Opens the game scene on `level` directly and runs its first frame.
    UI_Game* OpenLevel(int level) {
        platform::SceneManager::LoadBuildList();
        MyGameManager::GetInstance()->curLevel = level;
        if (platform::SceneManager::LoadSceneImmediate("LevelAll") == nullptr) {
            ADD_FAILURE() << "no game scene";
            return nullptr;
        }
        Steps(1);
        return UI_Game::instance.get();
    }

    UI_Win* DriveToWin(int level, float seconds, bool byTouch = false) {
        Car* car = EnterLevel(t, level);
        return car != nullptr ? DriveUntilWin(t, *StartAutopilot(car, level, byTouch), seconds) : nullptr;
    }

    static MyGameManager* Game() { return MyGameManager::GetInstance(); }
    static Car* Driven() { return DrivenCar(); }
};

}  // namespace game_testing
