/*
 * Opens info windows through AddInfo and checks where they hang, which buttons show, which message
 * an answer sends and when the window goes away. The answers arrive at an AnswerTaker, whose
 * methods are registered by name because AddInfo is given names and not callbacks. The open window
 * is reached through the static sington, and live windows are counted after a step, once the
 * frame's destroys are done. A second fixture tests the FinalPosition lookup that supplies the
 * parent, where the order of enabling decides which anchor wins.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/PiecesFixture.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/TypeBuilder.h"
#include "ui/dialog/FinalPosition.h"
#include "ui/dialog/InfoWindowsCtrl.h"

using namespace platform;

namespace pieces_test {

// Takes the info window's answer messages.
class AnswerTaker : public Behaviour {
    PLATFORM_OBJECT(AnswerTaker, Behaviour)
public:
    // Messages in the order they arrived; a test that answers several windows has to clear it in
    // between.
    std::vector<std::string> heard;
    void Watch() { heard.push_back("Watch"); }
    void Later() { heard.push_back("Later"); }
    void Fail() { throw std::runtime_error("answer failed"); }
};

namespace {

// The registry outlives a single test while SetUp runs before each one, so the static flag keeps
// the type from being registered twice.
void RegisterTaker() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Instance().Type<AnswerTaker>().Method("Watch", &AnswerTaker::Watch).Method("Later", &AnswerTaker::Later).Method("Fail", &AnswerTaker::Fail);
}

class InfoWindowTest : public PiecesFixture {
protected:
    RectTransform* anchorRect = nullptr;
    AnswerTaker* taker = nullptr;

    // The base fixture comes first, since the elements are made in the scene it prepares. The
    // taker's type is registered before a component of it is added.
    void SetUp() override {
        PiecesFixture::SetUp();
        RegisterTaker();
        anchorRect = Element("WindowAnchor", nullptr, {0, 0}, {800, 600});
        Add<FinalPosition>(anchorRect)->positionType = FinalPosition::PositionType::FWindow;
        taker = GameObject::Create("Shop")->AddComponent<AnswerTaker>();
    }
    static InfoWindowsCtrl* Open() { return InfoWindowsCtrl::sington.get(); }
    // The answer buttons are shown and hidden by scale, 1 or 0, and not by activation, so
    // activeSelf would tell nothing about them.
    static float ScaleOf(const Ref<GameObject>& g) { return g->transform()->localScale().x; }
    static std::size_t LiveWindows() { return FindObjectsOfType<InfoWindowsCtrl>(true).size(); }
};

TEST_F(InfoWindowTest, TipWindowHangsUnderTheAnchorAndOkOnlyCloses) {
    InfoWindowsCtrl::AddInfo(taker->gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "", false);
    InfoWindowsCtrl* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->transform()->parent(), anchorRect);
    EXPECT_EQ(RectTransform::Of(w->transform())->anchoredPosition(), Vector2::zero());
    EXPECT_EQ(w->info->text(), "Please check you internet connection!");
    EXPECT_EQ(ScaleOf(w->ok), 1.0f);
    EXPECT_EQ(ScaleOf(w->yes), 0.0f);
    EXPECT_EQ(ScaleOf(w->no), 0.0f);
    EXPECT_FALSE(w->buytip->activeSelf());

    // The yes handler is called although this is a tip window. With an empty message name it
    // closes the window and sends nothing.
    w->OnYes();
    t.Step();
    EXPECT_EQ(LiveWindows(), 0u);
    EXPECT_TRUE(taker->heard.empty());
}

TEST_F(InfoWindowTest, YesAndNoSendTheirMessagesToTheTargetAndClose) {
    struct Case {
        bool yes;
        const char* noFunction;
        std::vector<std::string> heard;
    };
    // Traced by case: yes sends "Watch", no sends "Later", and no with an empty name sends nothing
    // but still closes the window.
    for (const Case& c : {Case{true, "Later", {"Watch"}}, Case{false, "Later", {"Later"}}, Case{false, "", {}}}) {
        // One taker serves the three cases, so what the previous case left must go first.
        taker->heard.clear();
        InfoWindowsCtrl::AddInfo(taker->gameObject(), "Watch an advert?", "Watch", false, c.noFunction, true);
        InfoWindowsCtrl* w = Open();
        EXPECT_EQ(ScaleOf(w->ok), 0.0f);
        EXPECT_EQ(ScaleOf(w->yes), 1.0f);
        EXPECT_TRUE(w->buytip->activeSelf());
        c.yes ? w->OnYes() : w->OnNo();
        t.Step();
        EXPECT_EQ(taker->heard, c.heard) << "yes " << c.yes << ", no message \"" << c.noFunction << "\"";
        EXPECT_EQ(LiveWindows(), 0u);
    }
}

TEST_F(InfoWindowTest, WhatAnAnswerThrowsReachesTheCallerAndTheWindowStays) {
    InfoWindowsCtrl::AddInfo(taker->gameObject(), "sure?", "Fail", false, "", false);
    // The exception leaves OnYes before the window is closed, which is why one window is still
    // alive after the step.
    EXPECT_THROW(Open()->OnYes(), std::runtime_error);
    t.Step();
    EXPECT_EQ(LiveWindows(), 1u);
}

TEST_F(InfoWindowTest, ASecondWindowReplacesTheFirst) {
    InfoWindowsCtrl::AddInfo(taker->gameObject(), "first", "", true, "", false);
    InfoWindowsCtrl::AddInfo(taker->gameObject(), "second", "", true, "", false);
    // Both windows were opened in the same frame; the count is taken after the step so that the
    // first one's destruction has taken effect.
    t.Step();
    ASSERT_EQ(LiveWindows(), 1u);
    EXPECT_EQ(Open()->info->text(), "second");
}

TEST_F(InfoWindowTest, WithoutAnAnchorTheObjectNamedFWindowHoldsIt) {
    // Switching the object off takes its FinalPosition out of the lookup, which leaves the search
    // by name.
    anchorRect->gameObject()->SetActive(false);
    RectTransform* named = Element("FWindow", nullptr, {0, 0}, {400, 300});
    InfoWindowsCtrl::AddInfo(taker->gameObject(), "tip", "", true, "", false);
    EXPECT_EQ(Open()->transform()->parent(), named);

    // Now neither an anchor nor an active object of that name is left, so the window is created
    // without a parent and an error is logged.
    named->gameObject()->SetActive(false);
    InfoWindowsCtrl::AddInfo(taker->gameObject(), "nowhere to hang", "Watch", true, "", false);
    EXPECT_TRUE(t.log().Contains("no FWindow anchor", LogLevel::Error));
    // The tip flag is true here and the message is sent all the same: the flag picks the buttons,
    // while the name alone decides whether anything is sent.
    Open()->OnYes();
    EXPECT_EQ(taker->heard, std::vector<std::string>{"Watch"}) << "an unplaced window still answers";
}

class AnchorTest : public PiecesFixture {
protected:
    // Enabling is what enters an anchor in the lookup, so the order of calls to this helper sets
    // which anchor of a kind is newest.
    FinalPosition* Anchor(const char* name, FinalPosition::PositionType type) {
        auto* p = GameObject::Create(name)->AddComponent<FinalPosition>();
        p->positionType = type;
        // Enabled again with its kind set, as a scene would have it.
        p->enabled(false);
        p->enabled(true);
        return p;
    }
};

TEST_F(AnchorTest, TheNewestLiveAnchorOfAKindWins) {
    using P = FinalPosition::PositionType;
    FinalPosition* first = Anchor("first", P::FWindow);
    FinalPosition* money = Anchor("money", P::Money);
    FinalPosition* second = Anchor("second", P::FWindow);
    EXPECT_EQ(FinalPosition::GetFinalPosition(P::FWindow), second);
    EXPECT_EQ(FinalPosition::GetFWindow(), second->transform());
    EXPECT_EQ(FinalPosition::GetFinalPosition(P::Money), money);

    // Disabling the newest hands the kind back to the older anchor, and enabling it again makes it
    // the newest once more.
    second->enabled(false);
    EXPECT_EQ(FinalPosition::GetFinalPosition(P::FWindow), first);
    second->enabled(true);
    EXPECT_EQ(FinalPosition::GetFinalPosition(P::FWindow), second);

    // DestroyImmediate needs no step, so the lookup must already give null in the next lines. Gold
    // never had an anchor and gives null in the same way.
    Object::DestroyImmediate(second->gameObject());
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(FinalPosition::GetFinalPosition(P::FWindow), nullptr);
    EXPECT_EQ(FinalPosition::GetFWindow(), nullptr);
    EXPECT_EQ(FinalPosition::GetFinalPosition(P::Gold), nullptr);
}

}  // namespace
}  // namespace pieces_test
