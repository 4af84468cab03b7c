/*
 * Drives the one shared MessageBox through its static Show calls and checks the visible buttons,
 * the texts and the callbacks that run. Most tests show a layout, fetch the box with Instance()
 * and call OnButtonClick directly; a real click needs a step first so that the canvas is laid out.
 * An answer does not close the box: it stays until CloseMessageBox is called, and a later Show
 * call reuses it with new texts and callbacks. The remaining tests cover a throwing callback, the
 * star face, the demo, a box already in the scene and a missing template.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/PiecesFixture.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "ui/dialog/MessageBox.h"
#include "ui/dialog/MessageBoxDemo.h"

using namespace platform;

namespace pieces_test {
namespace {

class MessageBoxTest : public PiecesFixture {
protected:
    std::vector<std::string> heard;
    // The label is copied into the callback, but heard is reached through this, so the callback
    // must not run after the fixture is gone.
    MessageBox::Action Hear(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    // Uses the hierarchy and not the button's own flag, so a button under a hidden parent counts
    // as not shown. A missing button counts the same way.
    static bool Shown(const Ref<Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // A missing text gives a marker string, so a comparison fails with a readable message instead
    // of following a null reference.
    static std::string TextOf(const Ref<Text>& t) { return t ? t->text() : "<none>"; }
    // Boxes still in the scene after the frame's destroys.
    static std::size_t LiveBoxes() { return FindObjectsOfType<MessageBox>(true).size(); }
};

TEST_F(MessageBoxTest, AClickOnTheScreenRunsThatAnswerOnceAndTheBoxStaysOpen) {
    MessageBox::ShowYesNoDialog("Are you enjoying it ?", "Yes", Hear("yes"), "No", Hear("no"));
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    t.Step();  // the template's canvas takes the screen
    Click(CentreOf(box->yesButton->rectTransform()));
    EXPECT_EQ(heard, std::vector<std::string>{"yes"});
    // Extra frames give a delayed close the chance to show itself before the box is checked again.
    t.StepFrames(3);
    EXPECT_EQ(MessageBox::Instance(), box) << "the box never closes itself";
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    EXPECT_EQ(TextOf(box->messageText), "Are you enjoying it ?");
}

// One row of the answer table: the layout to show, the button to click and the result. The name
// also becomes part of the test's name, so it must be unique and made of letters and digits.
struct AnswerCase {
    const char* name;
    int layout;  // 0 tip, 1 yes/no, 2 options with close
    const char* clicked;
    const char* expected;  // the one callback that runs, or "" for none
};

// GoogleTest finds this by argument type and prints the row's name in a failure instead of its raw
// bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxAnswerTest : public MessageBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

// OnButtonClick takes a button directly, so a hidden one can be pressed too. That proves a layout
// leaves no callback behind it: in TipHiddenYes the yes button is pressed on a tip and nothing is
// heard.
TEST_P(MessageBoxAnswerTest, OnlyTheClickedButtonsCallbackRuns) {
    const AnswerCase c = GetParam();
    if (c.layout == 0) MessageBox::ShowTip("tip", "OK", Hear("ok"));
    if (c.layout == 1) MessageBox::ShowYesNoDialog("q", "Yes", Hear("yes"), "No", Hear("no"));
    if (c.layout == 2) MessageBox::ShowOptions("q", "Die", Hear("yes"), "Live", Hear("no"), Hear("cancel"));
    MessageBox* box = MessageBox::Instance();
    const std::string clicked = c.clicked;
    // Any name other than ok, yes or no falls through to the cancel button, so a misspelt row
    // would press that one.
    Button* button = clicked == "ok" ? box->okButton.get() : clicked == "yes" ? box->yesButton.get()
                   : clicked == "no" ? box->noButton.get() : box->cancelButton.get();
    box->OnButtonClick(button);
    // An empty expected text has to become an empty list, not a list holding one empty string.
    const std::vector<std::string> want = *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
    EXPECT_EQ(heard, want);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, MessageBoxAnswerTest,
    ::testing::Values(AnswerCase{"TipOk", 0, "ok", "ok"}, AnswerCase{"TipHiddenYes", 0, "yes", ""},
                      AnswerCase{"YesNoYes", 1, "yes", "yes"}, AnswerCase{"YesNoNo", 1, "no", "no"},
                      AnswerCase{"YesNoHiddenOk", 1, "ok", ""}, AnswerCase{"YesNoHiddenClose", 1, "cancel", ""},
                      AnswerCase{"OptionsFirst", 2, "yes", "yes"}, AnswerCase{"OptionsSecond", 2, "no", "no"},
                      AnswerCase{"OptionsClose", 2, "cancel", "cancel"}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The callback closes the very box that is running it, so the click handler must get through that
// without running the answer again.
TEST_F(MessageBoxTest, ACallbackThatClosesTheBoxRunsOnceAndTheNextCallGetsAFreshBox) {
    MessageBox::ShowYesNoDialog("q", "Yes", [&] {
        heard.push_back("yes");
        MessageBox::Instance()->CloseMessageBox();
    }, "No", Hear("no"));
    MessageBox* first = MessageBox::Instance();
    first->OnButtonClick(first->yesButton.get());
    EXPECT_EQ(heard, std::vector<std::string>{"yes"});
    // Closing takes effect with the frame's destroys; the box is counted as gone only after this
    // step.
    t.Step();
    EXPECT_EQ(LiveBoxes(), 0u);
    MessageBox::ShowTip("again", "OK", nullptr);
    EXPECT_EQ(LiveBoxes(), 1u);
}

// Closing must let go of the shared instance at once. If the second call reused the closing box,
// the step would destroy it and the new text with it.
TEST_F(MessageBoxTest, ABoxOpenedInTheFrameAnotherClosedStaysOnScreen) {
    MessageBox::ShowTip("first", "OK", nullptr);
    MessageBox::Instance()->CloseMessageBox();
    MessageBox::ShowTip("second", "OK", nullptr);
    t.Step();
    ASSERT_EQ(LiveBoxes(), 1u);
    EXPECT_EQ(TextOf(MessageBox::Instance()->messageText), "second");
}

// The same box pointer is used throughout, because each Show call lays out the existing box again.
// What the previous layout set must therefore be hidden and its callbacks dropped.
TEST_F(MessageBoxTest, LayoutsShowTheirButtonsAndDropTheOthersCallbacks) {
    MessageBox::ShowOptions("q", "Die", Hear("yes"), "Live", Hear("no"), Hear("cancel"));
    MessageBox* box = MessageBox::Instance();
    EXPECT_TRUE(Shown(box->yesButton) && Shown(box->noButton) && Shown(box->cancelButton));
    EXPECT_FALSE(Shown(box->okButton));
    EXPECT_EQ(TextOf(box->yesButtonText), "Die");
    EXPECT_EQ(TextOf(box->noButtonText), "Live");

    MessageBox::ShowYesNoDialog("q2", "Yes", Hear("yes2"), "No", Hear("no2"));
    EXPECT_FALSE(Shown(box->cancelButton)) << "no close callback, no close button";
    EXPECT_FALSE(box->cancelAction);

    MessageBox::ShowTip("tip", "Got it", Hear("ok"));
    EXPECT_TRUE(Shown(box->okButton));
    EXPECT_FALSE(Shown(box->yesButton) || Shown(box->noButton));
    EXPECT_FALSE(box->yesAction || box->noAction);
    EXPECT_EQ(TextOf(box->okButtonText), "Got it");

    // With an empty second label the call turns into a one-button box: "Sure" moves to the ok
    // button together with its callback, and the second callback is dropped, so "never" is not
    // heard.
    MessageBox::ShowYesNoDialog("no second label", "Sure", Hear("sure"), "", Hear("never"));
    EXPECT_TRUE(Shown(box->okButton)) << "an empty second label falls back to one button";
    EXPECT_EQ(TextOf(box->okButtonText), "Sure");
    box->OnButtonClick(box->okButton.get());
    EXPECT_EQ(heard, std::vector<std::string>{"sure"});
}

// A null callback is allowed: the click is ignored, and the box is neither closed nor hidden.
TEST_F(MessageBoxTest, AButtonWithoutCallbackDoesNothing) {
    MessageBox::ShowTip("tip", "OK", nullptr);
    MessageBox* box = MessageBox::Instance();
    box->OnButtonClick(box->okButton.get());
    t.Step();
    EXPECT_EQ(MessageBox::Instance(), box);
    EXPECT_TRUE(box->gameObject()->activeSelf());
}

TEST_F(MessageBoxTest, RatePanelMakesTheBoxAndTurnsItsFaceWithoutActivatingIt) {
    MessageBox::ShowRatepanel("Truck Parking");
    MessageBox* box = MessageBox::Instance();
    ASSERT_NE(box, nullptr);
    // The argument is the product name placed inside a fixed sentence, not the whole text.
    EXPECT_EQ(TextOf(box->rateText), "Show your love by giving Truck Parking 5 stars! Or tell us what do you think.");
    EXPECT_FALSE(box->messageBoxRoot->activeSelf());
    EXPECT_TRUE(box->starRoot->activeSelf());

    // Switched off by hand to tell the two calls apart: ShowRatepanel leaves the box inactive,
    // while ShowTip activates it.
    box->gameObject()->SetActive(false);
    MessageBox::ShowRatepanel("again");
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "the star face never activates the box";
    MessageBox::ShowTip("tip", "OK", nullptr);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_TRUE(box->starRoot->activeSelf()) << "Show leaves the star face as it is";
}

TEST_F(MessageBoxTest, WhatACallbackThrowsReachesTheCallerAndTheFrameGoesOn) {
    MessageBox::ShowTip("tip", "OK", [] { throw std::runtime_error("answer failed"); });
    MessageBox* box = MessageBox::Instance();
    // Called directly, the handler lets the exception through to its caller. The click further
    // down goes through the frame loop, which catches and logs it, so both paths are covered.
    EXPECT_THROW(box->OnButtonClick(box->okButton.get()), std::runtime_error);

    t.Step();
    Click(CentreOf(box->okButton->rectTransform()));
    EXPECT_TRUE(t.log().Contains("answer failed", LogLevel::Error)) << "the frame loop's catch logs it";
    t.Step();
    EXPECT_EQ(MessageBox::Instance(), box);
}

TEST_F(MessageBoxTest, DemoAnswersReshowTheSameBox) {
    auto* demo = GameObject::Create("Demo")->AddComponent<MessageBoxDemo>();
    demo->ShowOption();
    MessageBox* box = MessageBox::Instance();
    EXPECT_EQ(TextOf(box->messageText), "Which one would you choose?");
    // Cancelling opens another message from inside the callback. It has no close callback, so the
    // close button disappears from the same box.
    box->OnButtonClick(box->cancelButton.get());
    EXPECT_EQ(TextOf(box->messageText), "You just give up!");
    EXPECT_FALSE(Shown(box->cancelButton));

    demo->ShowOkTip();
    // The answer replaces the very callback it runs from.
    box->OnButtonClick(box->okButton.get());
    EXPECT_EQ(TextOf(box->messageText), "You click Ok");
    EXPECT_EQ(TextOf(box->okButtonText), "Get it");
    t.Step();
    EXPECT_EQ(LiveBoxes(), 1u);
}

TEST_F(MessageBoxTest, BoxAlreadyInTheSceneIsUsed) {
    GameObject* placed = Instantiate(Resources::Load<GameObject>("MessageBox"));
    // Forgets the cached instance, so Instance() has to look in the scene. It must find the placed
    // box there and not create a second one.
    MessageBox::ResetStatics();
    EXPECT_EQ(MessageBox::Instance(), placed->GetComponent<MessageBox>());
    EXPECT_EQ(LiveBoxes(), 1u);
}

TEST_F(MessageBoxTest, MissingTemplateIsLoggedAndShowsNothing) {
    ApplicationSettings s = Application::settings();
    // Points the data path at a folder that does not exist, so loading the template fails. The
    // Show call then logs an error and returns, and Instance() stays null.
    s.dataPath = (std::filesystem::path(GameAssets()) / "no-such-folder").string();
    Application::Configure(s);
    MessageBox::ShowTip("tip", "OK", nullptr);
    EXPECT_EQ(MessageBox::Instance(), nullptr);
    EXPECT_TRUE(t.log().Contains("MessageBox: no template", LogLevel::Error));
}

}  // namespace
}  // namespace pieces_test
