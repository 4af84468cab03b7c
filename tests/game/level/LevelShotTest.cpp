// Level 1 as a player sees it, drawn through OpenGL on the offscreen driver: the yard behind
// the chase camera with the in-level display over it. The picture is kept under
// <build>/screenshots for a person to look at.

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/UI_Game.h"
#include "platform/backend/GlFixture.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/SceneManager.h"

using namespace platform;

namespace {

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

class LevelShot : public platform::testing::GlFixture {
protected:
    LevelShot() : GlFixture(RegisterGameTypes, kShotWidth, kShotHeight) { game_testing::UseGameAssets(); }
};

TEST_F(LevelShot, LevelOneWithItsDisplay) {
    if (!window) return;
    SceneManager::LoadBuildList();
    MyGameManager::GetInstance()->curLevel = 1;
    ASSERT_NE(SceneManager::LoadSceneImmediate("LevelAll"), nullptr);
    game_testing::PhysicsSeconds(t, 2.0f);
    Texture2D* shot = Frame();
    Keep(*shot, "level-1");
}

}  // namespace
