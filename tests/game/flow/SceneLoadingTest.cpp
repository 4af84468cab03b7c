// The loading component's scene operations: immediate loads without a progress display,
// background loads shown on one, and the line every load writes.

#include <string>

#include "core/TimeManager.h"
#include "game/flow/FlowFixture.h"
#include "game/flow/SceneLoading.h"
#include "game/flow/changeScene.h"
#include "platform/base/Format.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;
using game_testing::FlowTest;

namespace {

class Loading : public FlowTest {
protected:
    // The object is kept across scene switches, so a test can still read the component after its
    // own load has replaced the scene. None of the display fields is set, which leaves asyncFlag
    // false.
    SceneLoading* Plain() {
        auto* go = GameObject::Create("SceneLoading");
        Object::DontDestroyOnLoad(go);
        return go->AddComponent<SceneLoading>();
    }
    // With its progress display: a root, a percent text and a fill image.
    SceneLoading* WithDisplay() {
        // The display is wired before the component's first frame. The root hangs below the kept
        // loader, so it outlives a scene switch along with it.
        SceneLoading* s = Plain();
        GameObject* root = GameObject::Create("Progress", s->transform());
        s->loadingProcessInfoRoot = root->transform();
        s->loadingPercentText = GameObject::Create("Percent", root->transform())->AddComponent<Text>();
        s->loadingSprite = GameObject::Create("Fill", root->transform())->AddComponent<Image>();
        return s;
    }
};

TEST_F(Loading, WithoutADisplayLoadsAtOnceAndShowsNothing) {
    SceneLoading* s = Plain();
    EXPECT_FALSE(s->asyncFlag());
    s->LoadScene("Help");
    EXPECT_EQ(s->loading(), nullptr);
    // LoadScene returns before the switch shows, so the active scene is read after a frame.
    t.Step();
    EXPECT_EQ(Active(), "Help");
    EXPECT_EQ(LoadLines(), 1u);
    EXPECT_TRUE(t.log().Contains("ApplicationLoadLevel -> Help -> isAsyncFalse Time ", LogLevel::Error));
}

TEST_F(Loading, AnEmptyNameLoadsTheFirstSceneOfTheBuildList) {
    Plain()->LoadScene("");
    t.Step();
    EXPECT_EQ(Active(), "Splash");
    EXPECT_TRUE(t.log().Contains("ApplicationLoadLevel -> 0 -> isAsyncFalse Time ", LogLevel::Error));
}

TEST_F(Loading, ReloadOpensTheActiveSceneAgain) {
    Plain()->LoadScene("Conver");
    t.Step();
    // The first loader survived the switch, so this is a second one that has loaded nothing
    // itself. Reload therefore has to go by the active scene and not by a name the component
    // remembers.
    auto* again = Plain();
    again->Reload();
    t.Step();
    EXPECT_EQ(Active(), "Conver");
    EXPECT_EQ(LoadLines(), 2u) << "each load writes its line, the reload too";
}

TEST_F(Loading, WithADisplayLoadsInTheBackgroundAndHoldsTheSceneForARealSecond) {
    SceneLoading* s = WithDisplay();
    EXPECT_TRUE(s->asyncFlag());
    // The first frame empties the fill and hides the root.
    t.Step();
    EXPECT_EQ(s->loadingSprite->fillAmount(), 0.0f);
    EXPECT_FALSE(s->loadingProcessInfoRoot->gameObject()->activeSelf()) << "hidden while nothing loads";

    TimeManager::scale(0.0f);  // play stopped: the hold runs on real time all the same
    s->LoadScene("LevelSelect");
    ASSERT_NE(s->loading(), nullptr);
    EXPECT_TRUE(t.log().Contains("ApplicationLoadLevel -> LevelSelect -> isAsyncTrue Time ", LogLevel::Error));
    // The two waits stand on either side of the one-second hold: 0.8 s is inside it, and 0.8 + 0.4
    // = 1.2 s is past it. A load whose activation is held stops at a progress of 0.9, hence the
    // 90.00% below.
    Wait(0.8f);
    EXPECT_NE(Active(), "LevelSelect");
    EXPECT_TRUE(s->loadingProcessInfoRoot->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(s->loadingSprite->fillAmount(), 0.9f);
    EXPECT_EQ(s->loadingPercentText->text(), "90.00%");
    Wait(0.4f);
    EXPECT_EQ(Active(), "LevelSelect");
    EXPECT_EQ(LoadLines(), 1u);
}

TEST_F(Loading, ChangeSceneShowsHowFarItsLoadHasGot) {
    changeScene::changeSceneName = "Help";
    auto* go = GameObject::Create("changeScene");
    Object::DontDestroyOnLoad(go);  // kept, to read its text once the scene is in
    Ref<TextMesh> text = go->AddComponent<TextMesh>();
    go->AddComponent<changeScene>()->text = text;
    // Starts below zero so that a first reading of 0 passes the check for growth.
    float last = -1.0f;
    // The limit of 30 frames ends the loop when the scene never arrives, and the check after it
    // then fails.
    for (int frame = 0; frame < 30 && Active() != "Help"; ++frame) {
        t.Step();
        ASSERT_TRUE(text);
        if (text->text().empty()) continue;
        float shown = -1.0f;
        // The text is a plain fraction from 0 to 1, unlike the loading component's percentage, so
        // it parses as it stands.
        ASSERT_TRUE(Format::ParseFloat(text->text(), shown)) << text->text();
        EXPECT_GE(shown, last) << "the progress only grows";
        EXPECT_LE(shown, 1.0f);
        last = shown;
    }
    EXPECT_EQ(Active(), "Help");
    // The final text is read one frame after the loop has seen the new scene.
    t.Step();
    EXPECT_EQ(text->text(), "1") << "done";
}

}  // namespace
