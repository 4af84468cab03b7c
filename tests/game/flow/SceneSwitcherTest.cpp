// The scene switcher of a test build: drop-downs on a loading component offer a list of scene
// names, show the active scene, and open the one the player picks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/classic/ClassicFixture.h"
#include "game/flow/SceneLoading.h"
#include "game/flow/SceneLoadingList.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/dropdown/DropDownItemElement.h"

using namespace platform;

namespace game_testing {
namespace {

class SceneSwitcher : public ClassicTest {
protected:
    static DropDownItem* Drop() { return Find<DropDownItem>(); }
    static DropDownItemElement* EntryFor(const std::string& scene) {
        for (const auto& e : Drop()->itemButtons)
            if (e && e->text() == scene) return e.get();
        return nullptr;
    }
};

TEST_F(SceneSwitcher, OffersItsListShowsTheActiveSceneAndLoadsNothingByItself) {
    Open("SceneSwitcher");
    DropDownItem* drop = Drop();
    EXPECT_EQ(drop->Value(), "SceneSwitcher");
    EXPECT_EQ(drop->itemList, Find<SceneLoadingList>()->sceneList);
    Wait(0.5f);
    EXPECT_EQ(Active(), "SceneSwitcher");
}

TEST_F(SceneSwitcher, PickingAnEntryOpensThatScene) {
    Open("SceneSwitcher");
    // A click on the box (its middle stands 170 canvas units above the screen's) unfolds the list.
    platform::testing::MoveMouse(Vector2(640, 530));
    platform::testing::PressMouse();
    t.Step();
    platform::testing::ReleaseMouse();
    t.Step();
    EXPECT_FALSE(Drop()->foldFlag);
    Wait(0.6f);
    DropDownItemElement* entry = EntryFor("Setting");
    ASSERT_NE(entry, nullptr);
    entry->Toggle();
    t.Step();
    EXPECT_EQ(Active(), "Setting");
}

// The scene's drop-down under a loading component made in code, in place of the scene's own.
class SwitcherInCode : public SceneSwitcher {
protected:
    void SetUp() override {
        ASSERT_NE(SceneManager::LoadSceneImmediate("SceneSwitcher"), nullptr);
        Object::DestroyImmediate(Find<SceneLoading>());
        GameObject* go = GameObject::Create("Loader");
        go->SetActive(false);
        loader = go->AddComponent<SceneLoading>();
        list = go->AddComponent<SceneLoadingList>();
        loader->changeButton = {Ref<DropDownItem>(Drop())};
    }
    SceneLoading* loader = nullptr;
    SceneLoadingList* list = nullptr;
};

TEST_F(SwitcherInCode, WithoutAListTheDropDownsAreLeftAloneAndLoadNothing) {
    list->sceneList = {"StartSurface", "Setting"};
    loader->gameObject()->SetActive(true);
    t.Step();
    EXPECT_TRUE(Drop()->itemList.empty()) << "not built from the list";
    Drop()->Init(std::vector<std::string>{"StartSurface", "Setting"}, "StartSurface");
    EntryFor("Setting")->Toggle();
    EXPECT_EQ(Drop()->Value(), "Setting");
    Wait(0.5f);
    EXPECT_EQ(Active(), "SceneSwitcher");
}

TEST_F(SwitcherInCode, AListWithoutTheActiveSceneReportsAnEmptyChoiceAndLoadsNothing) {
    list->sceneList = {"StartSurface", "Setting"};
    loader->sceneListPrefa = list;
    loader->gameObject()->SetActive(true);
    t.Step();
    EXPECT_EQ(Drop()->Value(), "");
    EXPECT_TRUE(t.log().Contains("didn't have a selection of Value(SceneSwitcher)", LogLevel::Error));
    Wait(0.5f);
    EXPECT_EQ(Active(), "SceneSwitcher") << "the empty choice must not open build scene 0";
    EntryFor("StartSurface")->Toggle();
    t.Step();
    EXPECT_EQ(Active(), "StartSurface");
}

}  // namespace
}  // namespace game_testing
