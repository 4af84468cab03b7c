// Booting a level in the game scene: the level template by the current level, the vehicle from
// the level table, the controls wired, the countdown started.

#include <gtest/gtest.h>

#include "game/level/LevelFixture.h"

using namespace platform;

namespace game_testing {
namespace {

class LevelBoot : public LevelTest {};

TEST_F(LevelBoot, LevelOneBootsWithItsTruck) {
    UI_Game* ui = OpenLevel(1);
    ASSERT_NE(ui, nullptr);
    for (const auto& e : t.log().entries()) std::printf("%s\n", e.text.c_str());
    ASSERT_NE(Driven(), nullptr);
    EXPECT_EQ(Driven()->gameObject()->tag(), "Car");
}

}  // namespace
}  // namespace game_testing
