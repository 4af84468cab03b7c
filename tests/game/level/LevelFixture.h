#pragma once
// The game scene as the game opens it: the build list of the game's assets, the level chosen in
// the run state, and "LevelAll" loaded with its display, the level template and its vehicle.

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

namespace game_testing {

class LevelTest : public GameTest {
protected:
    // Opens the game scene on `level` and runs its first frame.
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

    static MyGameManager* Game() { return MyGameManager::GetInstance(); }
    static Car* Driven() { return UI_Game::instance ? UI_Game::instance->carTarget.get() : nullptr; }
};

}  // namespace game_testing
