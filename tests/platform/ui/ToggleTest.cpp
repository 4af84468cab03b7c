/*
 * Checks that a toggle group keeps one member on, that marks and button tints follow the state,
 * and that a click reaches listeners added in code as well as ones bound by method name. The
 * toggle tests share three toggles centred at x = 300, 400 and 500 on the screen, each with its
 * own change counter.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace platform::uitest {
namespace {

class ToggleTest : public UiFixture {
protected:
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<int> changes = std::vector<int>(3, 0);

    void SetUp() override {
        UiFixture::SetUp();
        group = Add<ToggleGroup>(Element("group", nullptr, {0, 0}, {300, 100}));
        for (int i = 0; i < 3; ++i) {
            RectTransform* rt = Element("toggle" + std::to_string(i), group->rectTransform(), {-100.0f + 100.0f * i, 0}, {80, 80});
            Add<Image>(rt);
            auto* tg = Add<Toggle>(rt);
            tg->group(group);
            // Listening starts before the first step, so the group switching the first toggle on
            // is already counted as a change.
            tg->onValueChanged.AddListener([this, i](bool) { ++changes[static_cast<std::size_t>(i)]; });
            toggles.push_back(tg);
        }
        t.Step();  // the group makes sure one is on
    }
};

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    EXPECT_TRUE(toggles[0]->isOn());
    Click({500, 300});  // the third toggle
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The first toggle changed twice, on during set-up and off now. The third changed once, and
    // the middle one was never touched.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
    Click({500, 300});
    EXPECT_TRUE(toggles[2]->isOn()) << "the one that is on cannot be switched off";
    group->allowSwitchOff = true;
    Click({500, 300});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, CheckmarkFadesAndWithoutNotifySendsNothing) {
    RectTransform* mark = Element("mark", toggles[1]->rectTransform(), {0, 0}, {20, 20});
    auto* img = Add<Image>(mark);
    img->raycastTarget = false;
    toggles[1]->graphic = img;
    // With no transition the mark must be fully opaque at once: no frame runs between the switch
    // and the check below.
    toggles[1]->toggleTransition = Toggle::ToggleTransition::None;
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes[1], 0);
    EXPECT_EQ(img->canvasRendererColor().a, 1.0f);
    EXPECT_FALSE(toggles[0]->isOn()) << "the group still switched the others off";
    toggles[1]->interactable(false);
    Click({400, 300});
    EXPECT_TRUE(toggles[1]->isOn());
}

TEST_F(UiFixture, ButtonTintsItsGraphicByState) {
    RectTransform* rt = Element("button", nullptr, {0, 0}, {100, 100});
    auto* img = Add<Image>(rt);
    auto* button = Add<Button>(rt);
    // Nobody assigned the graphic: the button picked up the image that was already on its object,
    // so the image is added first.
    EXPECT_EQ(button->targetGraphic(), img);
    testing::MoveMouse({400, 300});
    // Ten frames let the colour fade finish before it is read. The expected values are 245/255
    // when highlighted, 200/255 when pressed and an alpha of 128/255 when disabled.
    t.StepFrames(10);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    EXPECT_NEAR(img->canvasRendererColor().r, 0.9607843f, 1e-4f);
    testing::PressMouse(0);
    t.StepFrames(10);
    EXPECT_NEAR(img->canvasRendererColor().r, 0.7843137f, 1e-4f);
    // The mouse is still held down here, so the disabled tint has to win over the pressed one.
    button->interactable(false);
    t.StepFrames(10);
    EXPECT_NEAR(img->canvasRendererColor().a, 0.5019608f, 1e-4f);
}

}  // namespace
}  // namespace platform::uitest

namespace platform::uitest {
namespace {

class ClickCounter : public Behaviour {
    PLATFORM_OBJECT(ClickCounter, Behaviour)
public:
    int hits = 0;
    void Hit() { ++hits; }
};

TEST_F(UiFixture, ClickListBoundInDataCallsItsMethodByName) {
    // The registry is shared by the whole process. The static makes the registration run once even
    // if the test is repeated.
    static const bool registered = [] {
        TypeRegistry::Instance().Type<ClickCounter>().Method("Hit", &ClickCounter::Hit);
        return true;
    }();
    (void)registered;
    RectTransform* rt = Element("button", nullptr, {0, 0}, {100, 100});
    Add<Image>(rt);
    auto* button = Add<Button>(rt);
    // The counter sits on an object of its own, so the bound call has to go to the listener's
    // target and not to the button's object.
    auto* counter = GameObject::Create("counter")->AddComponent<ClickCounter>();
    PersistentListener listener;
    listener.target = counter;
    listener.method = "Hit";
    button->onClick.AddPersistentListener(listener);
    int codeCalls = 0;
    button->onClick.AddListener([&] { ++codeCalls; });
    Click({400, 300});
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(codeCalls, 1);
}

}  // namespace
}  // namespace platform::uitest
