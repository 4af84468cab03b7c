#pragma once
// The game's scene road in a test: the game's build list and its "Loading" scene from data, and
// the scenes it leads to (menus and the game scene) as empty scenes made in code.

#include <string>

#include "game/GameFixture.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

namespace game_testing {

class FlowTest : public GameTest {
protected:
    static constexpr const char* kRoadScenes[] = {"LevelAll", "LevelSelect", "Conver", "Help", "LoadLevelScene"};

    FlowTest() {
        platform::SceneManager::LoadBuildList();
        for (const char* name : kRoadScenes)
            platform::SceneManager::RegisterScene(name, [](platform::Scene&) { return true; });
    }
    ~FlowTest() override {
        for (const char* name : kRoadScenes) platform::SceneManager::UnregisterScene(name);
    }

    static std::string Active() { return platform::SceneManager::GetActiveScene().name(); }

    // Real time passes frame by frame, as on a device (the load in the background needs frames).
    void Wait(float seconds) { t.StepSeconds(seconds, 1.0f / 30.0f); }

    // How many error-level lines announce a scene load.
    std::size_t LoadLines() const {
        std::size_t n = 0;
        for (const auto& e : const_cast<FlowTest*>(this)->t.log().entries())
            n += e.level == platform::LogLevel::Error && e.text.rfind("ApplicationLoadLevel -> ", 0) == 0;
        return n;
    }
};

}  // namespace game_testing
