/*
 * Checks how the sleep manager switches the screen's sleep timeout as the application gains or
 * loses focus, pauses, resumes and quits, and that a single manager lives on across scene loads.
 * Tests send these events through the world, then read the global timeout and the log. Two
 * switches on the manager decide whether it touches the timeout at all.
 */
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/ScreenSleepManager.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

class ScreenSleepTest : public ::testing::Test {
protected:
    TestWorld t{RegisterCoreTypes};
    // The switches are written after the component is added and before the first step, which is
    // when the timeout first changes.
    ScreenSleepManager* Make(bool keepAwake = true, bool giveBack = true) {
        auto* m = GameObject::Create("Sleep")->AddComponent<ScreenSleepManager>();
        m->disableScreenSleepWhenFocuson = keepAwake;
        m->enableScreenSlepWhenQuit = giveBack;
        return m;
    }
    // Scene registrations are static and would otherwise carry over into the next test.
    void TearDown() override { SceneManager::ResetRegistrations(); }
};

TEST_F(ScreenSleepTest, TheScreenStaysAwakeExactlyWhileTheGameHasFocus) {
    Make();
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    t.Step();
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    struct Case {
        void (*send)(World&);
        int timeout;
        const char* line;
    };
    // The cases run in order on one manager, and each starts from the timeout the previous one
    // left. Focus and pause alternate between the two values, so an event that did nothing would
    // leave the wrong one. The logged number is the timeout after the change: -2 for the system
    // setting, -1 for never sleeping.
    const Case cases[] = {
        {[](World& w) { w.SendApplicationFocus(false); }, SleepTimeout::SystemSetting, "OnApplicationFocus False Sleep Time Out -2"},
        {[](World& w) { w.SendApplicationFocus(true); }, SleepTimeout::NeverSleep, "OnApplicationFocus True Sleep Time Out -1"},
        {[](World& w) { w.SendApplicationPause(true); }, SleepTimeout::SystemSetting, "OnApplicationPause True Sleep Time Out -2"},
        {[](World& w) { w.SendApplicationPause(false); }, SleepTimeout::NeverSleep, "OnApplicationPause False Sleep Time Out -1"},
        {[](World& w) { w.SendApplicationQuit(); }, SleepTimeout::SystemSetting, "OnApplicationQuit Sleep Time Out -2"},
    };
    for (const Case& c : cases) {
        c.send(t.world());
        EXPECT_EQ(Screen::sleepTimeout(), c.timeout) << c.line;
        EXPECT_TRUE(t.log().Contains(c.line, LogLevel::Info)) << c.line;
    }
}

TEST_F(ScreenSleepTest, WithBothSwitchesOffTheTimeOutIsLeftAloneButStillLogged) {
    // 30 equals neither of the two values the manager sets, so any write by it would show.
    Screen::sleepTimeout(30);
    Make(false, false);
    t.Step();
    t.world().SendApplicationFocus(false);
    t.world().SendApplicationPause(true);
    t.world().SendApplicationQuit();
    EXPECT_EQ(Screen::sleepTimeout(), 30);
    EXPECT_TRUE(t.log().Contains("OnApplicationFocus False Sleep Time Out 30"));
    EXPECT_TRUE(t.log().Contains("OnApplicationPause True Sleep Time Out 30"));
    EXPECT_TRUE(t.log().Contains("OnApplicationQuit Sleep Time Out 30"));
}

TEST_F(ScreenSleepTest, OneManagerSurvivesScenesAndALaterCopyRemovesItself) {
    SceneManager::RegisterScene("Menu", [](Scene&) {
        GameObject::Create("Sleep")->AddComponent<ScreenSleepManager>();
        return true;
    });
    SceneManager::RegisterScene("Level", [](Scene&) {
        auto* copy = GameObject::Create("Sleep")->AddComponent<ScreenSleepManager>();
        // The copy's switch differs from the first manager's, so the timeout at the end tells
        // which of the two answered the events.
        copy->disableScreenSleepWhenFocuson = false;
        return true;
    });
    SceneManager::LoadSceneImmediate("Menu");
    t.Step();
    ScreenSleepManager* first = ScreenSleepManager::_instance.get();
    ASSERT_NE(first, nullptr);
    SceneManager::LoadSceneImmediate("Level");
    // The copy's object is gone only after stepping, so the count of one is taken afterwards.
    t.StepFrames(2);
    ASSERT_EQ(FindObjectsOfType<ScreenSleepManager>().size(), 1u);
    EXPECT_EQ(ScreenSleepManager::_instance.get(), first);
    // Focus is lost first so that the final value must come from regaining it and cannot be left
    // over from the start.
    t.world().SendApplicationFocus(false);
    t.world().SendApplicationFocus(true);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep) << "the first manager's switches hold";
}

TEST_F(ScreenSleepTest, AddedInTheEditorItNamesItsObject) {
    ScreenSleepManager* m = Make();
    // Reset is called by hand here, as the editor does when a component is added.
    m->Reset();
    EXPECT_EQ(m->gameObject()->name(), "ScreenSleepManager");
}

}  // namespace
