// The first-generation screens as a player sees them, drawn through OpenGL on the offscreen
// driver at 1280 x 720: the start screen (and its box opened), the level chooser with stars and
// locks, the help pages, the settings, the level's pause, game-over and win menus, and the test
// builds' scene switcher with its list open. The pictures are kept under <build>/screenshots; a
// few pixels that matter are checked.

#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "game/classic/GameWinMenu.h"
#include "game/classic/StartSurfaceButtonControl.h"
#include "game/classic/StartSurfaceControl.h"
#include "game/classic/StopMenu.h"
#include "game/classic/StopStage.h"
#include "game/flow/GameData.h"
#include "game/level/StopCube.h"
#include "platform/backend/GlFixture.h"
#include "platform/base/KeyValueStore.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ToggleButton.h"
#include "ui/dropdown/DropDownItem.h"

using namespace platform;

namespace {

// Opens the first-generation scenes by name, brings each into the state worth seeing and keeps a
// picture of it. State that a scene reads while opening, such as grades and the music switch, is
// set before Open. Changes to a running level come after a short Run. Each test then runs on long
// enough for menus and animations to settle before it takes the frame, and ends early when there
// is no window.
constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

class ClassicShot : public platform::testing::GlFixture {
protected:
    ClassicShot() : GlFixture(RegisterGameTypes, kShotWidth, kShotHeight) {
        game_testing::UseGameAssets();
        SceneManager::LoadBuildList();
    }
    // A failed assertion here leaves only this helper, so the calling test carries on with
    // whatever scene was active.
    void Open(const std::string& scene) { ASSERT_NE(SceneManager::LoadSceneImmediate(scene), nullptr); }
    void Run(float seconds) { t.StepSeconds(seconds, 1.0f / 30.0f); }
    // Takes rows counted from the top, as one reads a picture, while the texture counts from the
    // bottom. Row 350 becomes 720 - 1 - 350 = 369.
    static Color Pixel(const Texture2D& shot, int x, int yFromTop) { return shot.GetPixel(x, kShotHeight - 1 - yFromTop); }
    static float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3.0f; }
    // Stands in for parking: both gates are told that the same object has been in them for 1.1
    // seconds, so no truck has to be driven. The level must be open, since its stage is used
    // without a null check.
    void Win() {
        StopStage* stage = FindObjectOfType<StopStage>();
        GameObject* truck = GameObject::Create("Truck");
        for (StopCube* gate : {stage->cube1.get(), stage->cube2.get()}) {
            gate->time = 1.1f;
            gate->hitObject = truck;
        }
    }
};

TEST_F(ClassicShot, TheStartScreen) {
    if (!window) return;
    Open("StartSurface");
    // The side buttons take about a second to fly in, so the picture waits until they are in
    // place.
    Run(1.2f);
    Texture2D* start = Frame();
    Keep(*start, "classic-start");
    const Color button = Pixel(*start, 830, 350);
    EXPECT_GT(button.g, button.r) << "the green START button";
    FindObjectOfType<StartSurfaceButtonControl>()->OpenBox(0.5f);
    Run(1.0f);
    Keep(*Frame(), "classic-start-box-open");
}

TEST_F(ClassicShot, TheLevelChooser) {
    if (!window) return;
    // Three, two and one stars, so one picture shows each lit count next to levels without a
    // grade.
    PlayerPrefs::SetInt("Level1", 3);
    PlayerPrefs::SetInt("Level2", 2);
    PlayerPrefs::SetInt("Level3", 1);
    Open("ChooseLevel");
    Run(0.5f);
    Keep(*Frame(), "classic-choose-level");
}

TEST_F(ClassicShot, TheHelpPages) {
    if (!window) return;
    Open("HelpPages");
    Run(0.5f);
    Keep(*Frame(), "classic-help");
}

TEST_F(ClassicShot, TheSettings) {
    if (!window) return;
    GameData::isOnBgm = false;
    Open("Setting");
    Run(0.5f);
    Keep(*Frame(), "classic-settings");
}

TEST_F(ClassicShot, ThePauseMenu) {
    if (!window) return;
    Open("LoadLevelScene");
    Run(0.3f);
    Keep(*Frame(), "classic-level");
    // The search includes inactive objects. The click goes through the button itself, so the menu
    // opens the way it does for a player.
    FindObjectOfType<StopMenu>(true)->stopButton->GetComponent<ClickableItem>()->SimulateClick();
    Run(0.5f);
    Keep(*Frame(), "classic-pause");
}

TEST_F(ClassicShot, TheGameOverMenu) {
    if (!window) return;
    Open("LoadLevelScene");
    Run(0.2f);
    // The time is used up only after the level has begun, so the menu comes from the running level
    // noticing it.
    GameData::gameTime = 0.0f;
    Run(0.8f);
    Keep(*Frame(), "classic-game-over");
}

TEST_F(ClassicShot, TheWinMenuWithTwoStars) {
    if (!window) return;
    GameData::gameTime = 12.0f;
    Open("LoadLevelScene");
    Run(0.2f);
    Win();
    Run(2.2f);
    Texture2D* win = Frame();
    Keep(*win, "classic-win");
}

TEST_F(ClassicShot, TheSceneSwitcher) {
    if (!window) return;
    Open("SceneSwitcher");
    Run(0.3f);
    Keep(*Frame(), "classic-scene-switcher-closed");
    // False means not folded, so this opens the list. The wait lets it unroll before the picture.
    FindObjectOfType<DropDownItem>()->ToggleFold(false);
    Run(0.8f);
    Keep(*Frame(), "classic-scene-switcher");
}

}  // namespace
