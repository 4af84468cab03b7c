/*
 * Exercises three sprite controls, a button, a toggle and a scrollbar, by feeding in touches in
 * screen pixels and stepping frames. A ClickableItem on a box collider turns each touch into
 * presses, releases and clicks, which the control answers with its look, its value and events of
 * its own. Listeners added by the fixtures write those events into vectors, and the tests compare
 * the whole list, so a missing, extra or misplaced event shows. Input is only queued until
 * t.Step() runs, which is why a step follows each touch call.
 */
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include <filesystem>

#include "platform/base/Application.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/testing/RecordingAudioBackend.h"
#include "platform/sprite2d/ClickSounds.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/SpriteButton.h"
#include "platform/sprite2d/SpriteScrollbar.h"
#include "platform/sprite2d/ToggleButton.h"
#include "support/MathAssertions.h"

namespace platform {
namespace {

using testing::ItemTest;
using testsupport::Near;
using Events = std::vector<std::string>;

// A button on a unit box at (1, 1), with every pressed setting different from its normal one, so
// that a look left half changed is noticed.
class ButtonTest : public ItemTest {
protected:
    ButtonTest() {
        GameObject* go = Box("Gas", 1, 1);
        sprite = go->AddComponent<SimpleSprite>();
        sprite->collection(collection);
        button = go->AddComponent<SpriteButton>();
        button->pressedSpriteName = "Panel";
        button->normalSpriteName = "Square";
        button->useColors = true;
        button->pressedColor = Color(1, 1, 1, 1);
        button->normalColor = Color(1, 1, 1, 0.6f);
        button->pressScale = Vector3(0.9f, 0.9f, 1.0f);
        button->clickSoundId = "click";
        for (auto* e : {&button->OnPress, &button->OnRelease, &button->OnClick}) {
            // Points at a string literal, so the listener can keep a copy of the pointer after the
            // loop has ended.
            const char* n = e == &button->OnPress ? "Press" : e == &button->OnRelease ? "Release" : "Click";
            e->AddListener([this, n](SpriteButton* b) { buttonEvents.push_back(std::string(n) + ":" + b->gameObject()->name()); });
        }
        // The player is static and shared by all buttons; replacing it lets a test read the
        // sound's id instead of needing an audio device.
        ClickSounds::SetPlayer([this](const std::string& id) { sounds.push_back(id); });
    }
    SimpleSprite* sprite;
    SpriteButton* button;
    Events buttonEvents;
    Events sounds;
};

TEST_F(ButtonTest, WhileHeldItShowsItsPressedLookAndItsEventsCarryTheButton) {
    testing::TouchBegin(0, {100, 100});
    t.Step();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(sprite->spriteName(), "Panel");
    EXPECT_TRUE(Near(sprite->color(), Color(1, 1, 1, 1)));
    EXPECT_TRUE(Near(button->transform()->localScale(), Vector3(0.9f, 0.9f, 1.0f)));
    testing::TouchEnd(0, {100, 100});
    t.Step();
    // The release comes before the click, and both arrive in the step that handles the end of the
    // touch.
    EXPECT_EQ(buttonEvents, (Events{"Press:Gas", "Release:Gas", "Click:Gas"}));
    EXPECT_EQ(sprite->spriteName(), "Square");
    EXPECT_TRUE(Near(sprite->color(), Color(1, 1, 1, 0.6f)));
    EXPECT_TRUE(Near(button->transform()->localScale(), Vector3(1, 1, 1)));
    EXPECT_EQ(sounds, (Events{"click"}));
}

TEST_F(ButtonTest, TheClickSoundFollowsTheGlobalSwitch) {
    ClickSounds::enabled(false);
    Tap({100, 100});
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(buttonEvents.size(), 3u) << "the click itself still happens";
    // The switch is global, so turning it on again also keeps this test from silencing the later
    // ones.
    ClickSounds::enabled(true);
    Tap({100, 100});
    EXPECT_EQ(sounds, (Events{"click"}));
}

TEST_F(ButtonTest, ADisabledButtonHearsNothingAndLetsGoOfItsPressedLook) {
    testing::TouchBegin(0, {100, 100});
    t.Step();
    button->enabled(false);
    // Checked with no step in between: the normal look is put back inside the call that disables
    // the button. No Release event goes with it, as the list at the end shows.
    EXPECT_EQ(sprite->spriteName(), "Square");
    testing::TouchEnd(0, {100, 100});
    t.Step();
    EXPECT_EQ(buttonEvents, (Events{"Press:Gas"}));
}

TEST_F(ButtonTest, WithNothingInItsPlaceTheClipManagerPlaysTheClickFromTheGamesSoundTable) {
    auto& audio = testing::RecordingAudioBackend::Install();
    ApplicationSettings s = Application::settings();
    // Settings belong to the whole program. The copy is put back on the last line, which is
    // reached even when the expectation before it fails, because EXPECT does not end the test.
    const ApplicationSettings saved = s;
    // Four parent_path calls climb from this file through sprite2d, platform and tests to the root
    // that holds assets; moving the file to another depth means changing their number.
    s.dataPath = (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "assets").string();
    Application::Configure(s);
    // Removes the fixture's recorder, so the tap goes on to the default player and from there to
    // the recording backend.
    ClickSounds::SetPlayer(nullptr);
    Tap({100, 100});
    EXPECT_EQ(audio.StartCount("click"), 1);
    Application::Configure(saved);
}

// A toggle that starts on, with one child object for each state; states collects the value seen at
// every OnToggle.
class ToggleTest : public ItemTest {
protected:
    ToggleTest() {
        GameObject* go = Box("Sound", 1, 1);
        lit = GameObject::Create("Lit", go->transform());
        unlit = GameObject::Create("Unlit", go->transform());
        toggle = go->AddComponent<ToggleButton>();
        toggle->onStateObject = lit;
        toggle->offStateObject = unlit;
        toggle->OnToggle.AddListener([this](ToggleButton* b) { states.push_back(b->IsOn()); });
    }
    GameObject* lit;
    GameObject* unlit;
    ToggleButton* toggle;
    std::vector<bool> states;
};

TEST_F(ToggleTest, AClickFlipsItAndAWriteChangesItEachFiringOnce) {
    Tap({100, 100});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(lit->activeSelf());
    EXPECT_TRUE(unlit->activeSelf());
    toggle->IsOn(true);
    toggle->IsOn(true);
    // The tap gives false, the first write true, and the second write changes nothing, so there
    // are two entries for three actions.
    EXPECT_EQ(states, (std::vector<bool>{false, true})) << "writing the state it has fires nothing";
    EXPECT_TRUE(lit->activeSelf());
}

TEST_F(ToggleTest, TheStateASceneStoresIsWhereItStartsWithoutAnEvent) {
    std::vector<GameObject*> roots;
    // Object 1 refers to object 5 before the data has reached it, so references must be resolved
    // after all objects are made.
    ASSERT_TRUE(Load("Settings", R"({"objects": [
        {"id": 1, "name": "Music", "transform": {"id": 2}, "components": [
            {"id": 3, "type": "ClickableItem"},
            {"id": 4, "type": "ToggleButton", "fields": {"IsOn": false, "onStateObject": {"ref": 5}}}]},
        {"id": 5, "name": "On", "parent": 1, "transform": {"id": 6}}]})", roots));
    auto* music = roots[0]->GetComponent<ToggleButton>();
    EXPECT_FALSE(music->IsOn());
    // Null means that the object was made inactive, as Find passes over hidden ones.
    EXPECT_FALSE(GameObject::Find("Music/On") != nullptr) << "the on-state picture is hidden";
}

class ScrollbarTest : public ItemTest {
protected:
    ScrollbarTest() {
        // A track from x = 1 to x = 3 at y = 1, its thumb a 0.5-unit box.
        GameObject* root = GameObject::Create("Slider");
        root->transform()->position(Vector3(2, 1, 0));
        GameObject* handle = GameObject::Create("Thumb", root->transform());
        handle->AddComponent<BoxCollider>()->size(Vector3(0.5f, 0.5f, 0.2f));
        handle->AddComponent<ClickableItem>();
        bar = root->AddComponent<SpriteScrollbar>();
        bar->thumb = handle->transform();
        bar->OnScroll.AddListener([this](SpriteScrollbar* s) { values.push_back(s->Value()); });
        // Written after the listener is added, so it counts as the first entry in values.
        bar->Value(0.5f);
    }
    SpriteScrollbar* bar;
    std::vector<float> values;
};

TEST_F(ScrollbarTest, DraggingTheThumbSetsTheValueAlongTheTrackKeepingTheGrabPoint) {
    EXPECT_TRUE(Near(bar->thumb->position(), Vector3(2, 1, 0)));
    testing::TouchBegin(0, {210, 100});  // a little right of the thumb's middle
    t.Step();
    // The grab at world x 2.1 is 0.1 right of the thumb's middle. The finger at 2.6 therefore puts
    // the thumb at 2.5, and (2.5 - 1) / 2 gives 0.75; the upward part of the move is ignored.
    testing::TouchMove(0, {260, 140});   // half a unit to the right, off the thumb upward
    t.Step();
    EXPECT_NEAR(bar->Value(), 0.75f, 1e-4f);
    EXPECT_TRUE(Near(bar->thumb->position(), Vector3(2.5f, 1, 0)));
    testing::TouchMove(0, {790, 100});
    t.Step();
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f) << "held to the end of the track";
    testing::TouchEnd(0, {790, 100});
    t.Step();
    // This finger starts on no collider, so its move must not drag the thumb although it runs
    // along the track's direction.
    testing::TouchBegin(1, {100, 300});  // nowhere near the thumb
    t.Step();
    testing::TouchMove(1, {120, 300});
    t.Step();
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_EQ(values.size(), 3u);  // 0.5 when made, 0.75, 1
}

TEST_F(ScrollbarTest, WritingTheValueClampsItAndMovesTheThumb) {
    bar->Value(-2.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    // The value 0 is the left end of the track, x = 1.
    EXPECT_TRUE(Near(bar->thumb->position(), Vector3(1, 1, 0)));
}

}  // namespace
}  // namespace platform
