/*
 * Checks UITweenList, which starts groups of tweens one after another to show them and in reverse
 * order to hide them, and UITBtnTrigger, which starts tweens by name on button events. ShowTweens
 * and HideTweens return the total running time at once, while later groups start as frames run. In
 * the list tests each tween's start event writes its name into `started`, which is how order and
 * timing are observed.
 */
#include "ui/widget/UITweenList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "ui/InterfaceFixture.h"
#include "ui/widget/UITBtnTrigger.h"

using namespace platform;
using namespace interfacetest;
using Pallix::Widget::UITBtnTrigger;
using Pallix::Widget::UITween;
using Pallix::Widget::UITweenList;

namespace {

class TweenList : public InterfaceFixture {
protected:
    UITweenList* list = nullptr;
    // Groups in the order their tweens started (the snap to the show start that comes first
    // raises the start event too: call Begin() after it).
    std::vector<std::string> started;
    // Used as Begin(list->ShowTweens()): the argument is evaluated first, so the log is emptied
    // after the snap has written to it and before the first frame. The length is passed straight
    // through.
    float Begin(float length) {
        started.clear();
        return length;
    }

    void SetUp() override {
        InterfaceFixture::SetUp();
        list = GameObject::Create("List")->AddComponent<UITweenList>();
    }
    UITween* Item(const std::string& name) {
        auto* tw = Add<UITween>(Element(name));
        tw->tweenType = UITween::UITweenType::uiScale;
        tw->showTargetScale = Vector3::one();
        tw->hideScale = Vector3::zero();
        tw->TweenStartEvent.AddListener([this, name] { started.push_back(name); });
        return tw;
    }
    // Each group holds a single tween, so one name in the log stands for one group.
    void Group(const std::string& name, float delay) { list->elementList.push_back({delay, {Item(name)}}); }
};

TEST_F(TweenList, GroupsStartInOrderAtTheIntervalPlusTheirDelays) {
    Group("a", 0);
    Group("b", 0.2f);
    Group("c", 0.5f);
    // Each group after the first waits the interval of 0.3 plus its own delay after the one
    // before: b at 0.3 + 0.2 = 0.5, c at 0.5 + 0.3 + 0.5 = 1.3. The last tween runs 0.3 more,
    // which makes 1.6.
    EXPECT_FLOAT_EQ(Begin(list->ShowTweens()), 1.6f);
    // A group's start event comes on the frame after its start.
    Run(0.1f);
    EXPECT_EQ(started, std::vector<std::string>{"a"});
    // The waits add up to 0.45, 0.6, 1.25 and 1.4 seconds, so each due time is bracketed from both
    // sides.
    Run(0.35f);
    EXPECT_EQ(started.size(), 1u) << "b is due at 0.5";
    Run(0.15f);
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
    Run(0.65f);
    EXPECT_EQ(started.size(), 2u) << "c is due at 1.3";
    Run(0.15f);
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TweenList, GroupsOnInactiveObjectsGiveUpTheirSlotOnlyWhenAsked) {
    for (bool ignoreInactive : {true, false}) {
        list->elementList.clear();
        list->ignoreInactiveItemDelay = ignoreInactive;
        Group("a", 0);
        Group("off", 0.4f);
        list->elementList.back().items.front()->gameObject()->SetActive(false);
        Group("c", 0);
        const float length = Begin(list->ShowTweens());
        // Tells the two modes apart: without the inactive group c is due at 0.3, and with it
        // nothing but a has started yet.
        Run(0.4f);
        if (ignoreInactive) {
            EXPECT_FLOAT_EQ(length, 0.6f);
            EXPECT_EQ(started, (std::vector<std::string>{"a", "c"})) << "c moved up into the second slot";
        } else {
            EXPECT_FLOAT_EQ(length, 1.3f);
            EXPECT_EQ(started, std::vector<std::string>{"a"}) << "the skipped group still takes its slot and delay";
            // Now at 1.1 seconds: the inactive group was due at 0.3 + 0.4 = 0.7 and c at 0.7 + 0.3
            // = 1.0.
            Run(0.7f);
            EXPECT_EQ(started, (std::vector<std::string>{"a", "off", "c"}));
        }
        // Lets the remaining tweens finish before the next round clears the list they belong to.
        Run(1.0f);
    }
}

TEST_F(TweenList, HidingRunsTheGroupsInReverseShowOrder) {
    Group("a", 0);
    Group("b", 0);
    list->ShowTweens();
    Run(1.0f);
    std::vector<std::string> hidden;
    // Added only after the show has run out, so its own end events are not logged as hides.
    for (auto& group : list->elementList)
        group.items.front()->TweenOverEvent.AddListener([&hidden, name = group.items.front()->gameObject()->name()] {
            hidden.push_back(name);
        });
    list->hideInterval = 0.3f;
    // b starts at once and a after 0.3; a's tween takes another 0.3, which makes 0.6.
    EXPECT_FLOAT_EQ(list->HideTweens(), 0.6f);
    Run(1.0f);
    EXPECT_EQ(hidden, (std::vector<std::string>{"b", "a"}));
}

TEST_F(TweenList, ADelayedHideAfterADelayedShowLeavesOnlyTheHide) {
    Group("a", 0);
    list->elementList.front().items.front()->SetTarget();
    list->ShowTweens(0.5f);
    Run(0.2f);
    // The show was due at 0.5 and this hide is due at 0.2 + 0.5 = 0.7. The check at 0.65 proves
    // that the show was dropped, and the one at 0.75 that the hide has run.
    list->HideTweens(0.5f);
    Run(0.45f);
    EXPECT_TRUE(started.empty());
    Run(0.1f);
    EXPECT_TRUE(started.empty()) << "the show never ran";
    EXPECT_TRUE(list->elementList.front().items.front()->isHide);
    EXPECT_FALSE(list->delayToHide);
    // -1 means that no delayed call is waiting.
    EXPECT_FLOAT_EQ(list->delayLeft, -1);
}

TEST_F(TweenList, PendingGroupsDieWithTheList) {
    Group("a", 0);
    Group("b", 0);
    Begin(list->ShowTweens());
    // One short frame lets a's start event through, well before b is due at 0.3. Destroying the
    // list must then cancel b, although b's tween sits on an object of its own.
    t.Step(0.01f);
    Object::Destroy(list->gameObject());
    Run(1.0f);
    EXPECT_EQ(started, std::vector<std::string>{"a"});
}

class ButtonTrigger : public InterfaceFixture {};

TEST_F(ButtonTrigger, PressReleaseAndClickEachTriggerTheirOwnKind) {
    const Vector2 centre(400, 300);
    for (auto type : {UITBtnTrigger::UITweenButtonEventType::OnDown, UITBtnTrigger::UITweenButtonEventType::OnUp,
                      UITBtnTrigger::UITweenButtonEventType::OnClick}) {
        RectTransform* button = Element("Button");
        Add<Image>(button);
        auto* trigger = Add<UITBtnTrigger>(button);
        trigger->type = type;
        trigger->ids = {"one", "two"};
        auto* one = Add<UITween>(Element("One"));
        // The trigger refers to tweens by name, so these must match the entries in `ids`.
        one->tweenName = "one";
        auto* two = Add<UITween>(Element("Two"));
        two->tweenName = "two";

        platform::testing::MoveMouse(centre);
        platform::testing::PressMouse(0);
        t.Step(0.05f);
        // Between press and release only the OnDown kind may have fired. After the release all
        // three kinds have, since a press and release on the same button is also a click.
        EXPECT_EQ(one->isShow, type == UITBtnTrigger::UITweenButtonEventType::OnDown);
        platform::testing::ReleaseMouse(0);
        t.Step(0.05f);
        EXPECT_TRUE(one->isShow);
        EXPECT_TRUE(two->isShow);

        // The same event now hides the named tweens instead of showing them.
        trigger->useShow = false;
        Click(centre);
        EXPECT_TRUE(one->isHide);
        // The next round puts a button in the same place and uses the same tween names, so this
        // round's objects must be gone at once.
        for (Component* c : std::vector<Component*>{button, one, two}) Object::DestroyImmediate(c->gameObject());
    }
}

}  // namespace
