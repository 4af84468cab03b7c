// The pause, win and lose screens: play stops while they are up and their own animations run;
// each way out loads the loading scene once however often it is tapped; the win screen keeps the
// best stars and unlocks the next level, plays its stars and shows its buttons after the rate-me
// step.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/TimeManager.h"
#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/screens/UI_Lose.h"
#include "game/screens/UI_Pause.h"
#include "game/screens/UI_Win.h"
#include "platform/base/KeyValueStore.h"
#include "platform/device/InputTesting.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/TouchCamera.h"
#include "platform/testing/RecordingAudioBackend.h"

using namespace platform;

namespace game_testing {

// Taps an item again in the frame its first tap landed, after the touches were handled, as a
// quick second tap would before the scene load takes effect at the end of the frame.
class TapAgain : public platform::Behaviour {
    PLATFORM_OBJECT(TapAgain, platform::Behaviour)
public:
    // Empty once the item has been destroyed, in which case Update does nothing.
    platform::Ref<platform::ClickableItem> item;
    bool armed = false;
    void Update() override {
        if (!armed || !item) return;
        // Cleared before the click, so that one arming gives one tap.
        armed = false;
        item->SimulateClick();
    }
};

namespace {

// Replaces the scene "Loading" with a counter, so leaving a screen can be counted without loading
// anything. Screens are real prefabs, tapped through a camera that sees and touches layer 5 only.
class Screens : public GameTest {
protected:
    Screens() {
        // The display's camera, as the game scene has it.
        GameObject* go = GameObject::Create("HudCamera");
        // The screens stand at (0, 100, -6), four units in front of this camera.
        go->transform()->position(Vector3(0, 100, -10));
        camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 4.0f;
        camera->cullingMask = 1 << 5;
        // The same layer as the culling mask, so what can be tapped is what can be seen.
        go->AddComponent<TouchCamera>()->raycastLayerMask = 1 << 5;
        SceneManager::RegisterScene("Loading", [this](Scene&) {
            ++loads;
            return true;
        });
    }
    // The registered function holds `this`, so it must not outlive the fixture.
    ~Screens() override { SceneManager::UnregisterScene("Loading"); }

    static GameObject* Open(const std::string& screen) { return Instantiate(Resources::Load<GameObject>(screen)); }
    // Real time, in frames of a sixtieth of a second.
    void RealSeconds(float s) { t.StepSeconds(s, 1.0f / 60.0f); }
    // Turns an object's place into the screen pixels that TouchBegin and TouchEnd take.
    Vector2 OnScreen(const GameObject* go) const {
        const Vector3 p = camera->WorldToScreenPoint(go->transform()->position());
        return Vector2(p.x, p.y);
    }
    // Searches inactive children too and returns the first match, or null when no child has the
    // name.
    static GameObject* Find(GameObject* root, const std::string& name) {
        for (Transform* t : root->GetComponentsInChildren<Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    static MyGameManager* Game() { return MyGameManager::GetInstance(); }

    Camera* camera = nullptr;
    int loads = 0;
};

// ---------------------------------------------------------------------------------------------
// Stopping play

TEST_F(Screens, EachScreenStopsPlayAndStandsInItsPlace) {
    for (const char* name : {"UI_Pause", "UI_Win", "UI_Lose"}) {
        // Play runs again before each screen opens, so every stop is the work of the screen under
        // test.
        TimeManager::scale(1.0f);
        t.Step();
        GameObject* screen = Open(name);
        ASSERT_NE(screen, nullptr) << name;
        t.Step();
        EXPECT_EQ(TimeManager::scale(), 0.0f) << name;
        // The stop must have reached the engine's clock as well as TimeManager.
        EXPECT_EQ(Time::timeScale(), 0.0f) << name;
        EXPECT_EQ(screen->transform()->position(), Vector3(0, 100, -6)) << name;
        // Removed at once, so that the next screen opens alone.
        Object::DestroyImmediate(screen);
    }
}

// Play is stopped meanwhile, so any movement shows that the slide doesn't follow the play speed.
// The panel comes from left of -5 and rests at -4.3.
TEST_F(Screens, ThePausePanelSlidesInOnRealTime) {
    GameObject* screen = Open("UI_Pause");
    GameObject* panel = Find(screen, "Panel");
    t.Step(1.0f / 60.0f);
    const float start = panel->transform()->localPosition().x;
    EXPECT_LT(start, -5.0f);
    RealSeconds(0.5f);
    EXPECT_NEAR(panel->transform()->localPosition().x, -4.3f, 1e-4f);
}

TEST_F(Screens, ContinueRestoresPlayAndRemovesThePauseScreenAtOnce) {
    Ref<GameObject> screen(Open("UI_Pause"));
    t.Step();
    // Set to false first to show that Continue leaves it alone, whereas Hide() in the next test
    // ends with it true.
    Game()->SliderTouchIsActive = false;
    screen->GetComponent<UI_Pause>()->PressContinueBtn(nullptr);
    t.Step();
    EXPECT_FALSE(screen);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_FALSE(Game()->SliderTouchIsActive) << "left to the steering wheel";
}

// Play must stay stopped for as long as the panel is visible. The slide out is still running 0.3 s
// after the call and over by 0.6 s, and only then do play and the slider touch come back.
TEST_F(Screens, HideSlidesThePanelOutThenRestoresPlay) {
    Ref<GameObject> screen(Open("UI_Pause"));
    RealSeconds(0.5f);
    screen->GetComponent<UI_Pause>()->Hide();
    RealSeconds(0.3f);
    EXPECT_TRUE(screen) << "still sliding";
    EXPECT_EQ(TimeManager::scale(), 0.0f);
    RealSeconds(0.3f);
    EXPECT_FALSE(screen);
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    EXPECT_TRUE(Game()->SliderTouchIsActive);
}

// After one second of real time the star has turned by 90 degrees and is somewhere between half
// and full size.
TEST_F(Screens, ThePauseStarPulsesAndTurnsWhilePlayIsStopped) {
    GameObject* screen = Open("UI_Pause");
    t.Step();
    Transform* star = screen->GetComponent<UI_Pause>()->star->transform();
    screen->GetComponent<UI_Pause>()->ShowStar();
    RealSeconds(1.0f);
    EXPECT_LT(star->localScale().x, 1.0f);
    EXPECT_GT(star->localScale().x, 0.5f);
    EXPECT_NEAR(star->localEulerAngles().z, 90.0f, 1.0f);
}

TEST_F(Screens, TheLoseScreenAsksForAnInterstitial) {
    Open("UI_Lose");
    // No frame has been stepped, so the request is made while the screen is being created.
    EXPECT_TRUE(t.log().Contains("ShowInterstitialAdByCheckAllAdTypes"));
}

// ---------------------------------------------------------------------------------------------
// Ways out

struct ExitCase {
    const char* screen;
    // The name of the button's object within the screen.
    const char* button;
    const char* next;  // the scene the loading scene opens
    int levelAfter;    // from level 5
    const char* line;  // what the button logs ("" for none)
};

// Only NEXT changes the level, from 5 to 6; the other ways out keep it.
const ExitCase kExits[] = {
    {"UI_Pause", "RESTART", "LevelAll", 5, "PressReStartBtn"}, {"UI_Pause", "LEVELS", "LevelSelect", 5, "PressSelectLevelBtn"}, {"UI_Pause", "MENU", "Conver", 5, ""},
    {"UI_Win", "NEXT", "LevelAll", 6, "PressNextLevelBtn"},      {"UI_Win", "RESTART", "LevelAll", 5, "PressReStartBtn"},     {"UI_Win", "LEVELS", "LevelSelect", 5, "PressSelectLevelBtn"},
    {"UI_Win", "MENU", "Conver", 5, ""},        {"UI_Lose", "TRY AGAIN", "LevelAll", 5, "PressReStartBtn"},  {"UI_Lose", "LEVELS", "LevelSelect", 5, "PressSelectLevelBtn"},
    {"UI_Lose", "MENU", "Conver", 5, ""},
};

class WaysOut : public Screens, public ::testing::WithParamInterface<ExitCase> {};

// The first tap goes through the touch input and the second straight to the item, in the same
// frame. The first must therefore disable the button before the scene load takes effect.
TEST_P(WaysOut, TappedTwiceLoadsOnce) {
    const ExitCase& c = GetParam();
    Game()->curLevel = 5;
    GameObject* screen = Open(c.screen);
    RealSeconds(2.0f);  // the win screen's buttons come after its stars
    GameObject* button = Find(screen, c.button);
    ASSERT_NE(button, nullptr);
    // A tap, and a second one in the same frame.
    auto* again = GameObject::Create("SecondTap")->AddComponent<TapAgain>();
    again->item = button->GetComponent<ClickableItem>();
    const Vector2 at = OnScreen(button);
    platform::testing::TouchBegin(1, at);
    t.Step();
    platform::testing::TouchEnd(1, at);
    // Armed together with the release, so the second tap falls in the frame in which the first one
    // clicks.
    again->armed = true;
    t.Step();
    // One more frame, so that a second load still waiting would be counted too.
    t.Step();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Game()->loadingSceneName, c.next);
    EXPECT_EQ(Game()->curLevel, c.levelAfter);
    // The load count alone would miss a handler that ran twice but loaded once, so its log line is
    // counted as well.
    int presses = 0;
    for (const auto& e : t.log().entries()) presses += e.text == c.line;
    EXPECT_EQ(presses, *c.line != '\0' ? 1 : 0) << "the second finger's tap does nothing";
}

INSTANTIATE_TEST_SUITE_P(Buttons, WaysOut, ::testing::ValuesIn(kExits), [](const auto& info) {
    std::string name = std::string(info.param.screen) + "_" + info.param.button;
    // Test names can't hold spaces: "TRY AGAIN" becomes UI_Lose_TRYAGAIN.
    std::erase(name, ' ');
    return name;
});

TEST_F(Screens, ALeavingButtonDisablesItselfAndMovesTheBlockerForward) {
    GameObject* screen = Open("UI_Lose");
    GameObject* button = Find(screen, "LEVELS");
    auto* item = button->GetComponent<ClickableItem>();
    screen->GetComponent<UI_Lose>()->PressSelectLevelBtn(item);
    EXPECT_FALSE(item->enabled());
    // The camera looks from z -10 at a screen at z -6, so a negative z brings the collider towards
    // the camera.
    EXPECT_EQ(screen->GetComponent<BoxCollider>()->center(), Vector3(0, 0, -2));
}

// ---------------------------------------------------------------------------------------------
// Progress

struct ProgressCase {
    const char* name;
    int level;
    int storedLevel;  // -1: missing
    int storedStars;  // -1: missing
    // Stars earned in the run that was just won.
    int runStars;
    int levelAfter;  // -1: still missing
    int starsAfter;  // -1: still missing
};

// A win raises the stored level only when the level played is the stored one: 5 on 5 gives 6,
// while 3 on 5 stays at 5. A missing level becomes 1, even after winning level 4. The result stops
// at 25, one past the last level, so INT_MAX also ends at 25 instead of overflowing. Stars change
// only upwards, and a win with none writes no star key.
const ProgressCase kProgress[] = {
    {"FirstWinWithNothingStored", 4, -1, -1, 2, 1, 2},
    {"WinningTheHighestUnlocked", 5, 5, -1, 3, 6, 3},
    {"ReplayingAnEarlierLevel", 3, 5, -1, 3, 5, 3},
    {"WinningTheLastLevel", 24, 24, -1, 1, 25, 1},
    {"AlreadyPastTheLast", 25, 25, -1, 1, 25, 1},
    {"TamperedStoreDoesNotOverflow", INT_MAX, INT_MAX, -1, 1, 25, 1},
    {"FewerStarsKeepTheBest", 2, 5, 3, 1, 5, 3},
    {"MoreStarsReplaceTheBest", 2, 5, 1, 2, 5, 2},
    {"ZeroStarWinStillUnlocks", 7, 7, -1, 0, 8, -1},
};

class Progress : public Screens, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(Progress, TheWinKeepsTheBestStarsAndUnlocksTheNextLevel) {
    const ProgressCase& c = GetParam();
    // Taken from UI_Win itself, so the test follows the key the screen really uses.
    const std::string starKey = UI_Win::StarKey(c.level);
    if (c.storedLevel >= 0) PlayerPrefs::SetInt("level", c.storedLevel);
    if (c.storedStars >= 0) PlayerPrefs::SetInt(starKey, c.storedStars);
    Game()->curLevel = c.level;
    Game()->curLevelGainStarNum = c.runStars;
    Open("UI_Win");
    t.Step();
    // HasKey comes first, so that a missing key shows as -1 and can't be mistaken for a stored
    // number.
    EXPECT_EQ(PlayerPrefs::HasKey("level") ? PlayerPrefs::GetInt("level") : -1, c.levelAfter);
    EXPECT_EQ(PlayerPrefs::HasKey(starKey) ? PlayerPrefs::GetInt(starKey) : -1, c.starsAfter);
}

INSTANTIATE_TEST_SUITE_P(Stores, Progress, ::testing::ValuesIn(kProgress), [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The star sequence

class StarSequence : public Screens, public ::testing::WithParamInterface<int> {};

TEST_P(StarSequence, OneStarAlwaysThenTheEarnedOnesThenTheButtons) {
    const int stars = GetParam();
    // Installed before the screen opens, so that the first star's sound is counted.
    auto& audio = platform::testing::RecordingAudioBackend::Install();
    Game()->IsSoundOn = false;  // the star sound plays all the same
    Game()->curLevelGainStarNum = stars;
    GameObject* screen = Open("UI_Win");
    GameObject* buttons = Find(screen, "WinButtons");
    // Checked before any frame runs: the buttons must not flash up ahead of the stars.
    EXPECT_EQ(buttons->transform()->localScale(), Vector3(0, 0, 1)) << "hidden at once";
    t.Step(1.0f / 60.0f);
    RealSeconds(0.15f);
    EXPECT_EQ(buttons->transform()->localScale(), Vector3(0, 0, 1)) << "still hidden during the stars";
    // Room for three stars at 0.3 s each plus 0.5 s for the rest, 1.4 s in all, whatever number
    // was earned.
    RealSeconds(0.3f * 3 + 0.5f);
    // A win without stars still shows one, so 0 and 1 give the same picture and the same single
    // sound.
    const int shown = std::max(stars, 1);
    EXPECT_EQ(audio.StartCount("showStar"), shown);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Find(screen, "Star" + std::to_string(i + 1))->transform()->localScale(), i < shown ? Vector3::one() : Vector3::zero())
            << "star " << i + 1;
    EXPECT_EQ(buttons->transform()->localScale(), Vector3(1, 1, 1)) << "after the rate-me step";
    // The test never sets the level, so this is the run state's starting 1, kept as text.
    EXPECT_EQ(PlayerPrefs::GetString("Rateme_nowLevel"), "1") << "the level went to the rate-me step";
}

// 0 is included for the lower limit, where the number shown differs from the number earned.
INSTANTIATE_TEST_SUITE_P(RunStars, StarSequence, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::to_string(info.param) + "Stars"; });

}  // namespace
}  // namespace game_testing
