/*
 * Tests UiAnimation, which shows a list of sprites on an Image one after another and can call back
 * at chosen frames and at the end. The fixture builds a sequence, then the tests step the world
 * and read curFrame, the shown sprite and the callback counts. A sprite stays until more than
 * 0.083 s has gathered, which is five frames at 60 a second, so a first step shows frame 0 and
 * five more show frame 1. The tests cover repeats, pausing, exceptions, empty lists,
 * self-destruction and delayed messages.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "ui/PiecesFixture.h"
#include "ui/animation/UiAnimation.h"

using namespace platform;

namespace pieces_test {

// Plays another object's sequence once, as the more-games button does.
class OncePlayer : public Behaviour {
    PLATFORM_OBJECT(OncePlayer, Behaviour)
public:
    Ref<UiAnimation> target;
    int finished = 0;
    void Start() override {
        // The callback holds a plain this pointer, so the player has to outlive the sequence it
        // started.
        target->PlayOnce([this] { ++finished; }, true);
    }
};

// Takes a message sent after a delay.
class Pinged : public Behaviour {
    PLATFORM_OBJECT(Pinged, Behaviour)
public:
    int pings = 0;
    void Ping() { ++pings; }
};

namespace {

class UiAnimationTest : public PiecesFixture {
protected:
    std::vector<Sprite*> sprites;
    Image* image = nullptr;

    void SetUp() override {
        PiecesFixture::SetUp();
        // The type registry is shared by the whole process while SetUp runs for each test, so the
        // type is registered only once. Ping needs this because it is sent by name.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::Instance().Type<Pinged>().Method("Ping", &Pinged::Ping);
        }
    }

    // A sequence of `frames` sprites of growing width on an image; starts on its first frame
    // unless told otherwise.
    UiAnimation* Make(int frames, int loop = 9999, bool autoPlay = true) {
        // image and sprites are overwritten by each call, so they describe the last sequence made.
        RectTransform* rt = Element("Anim", nullptr, {0, 0}, {10, 10});
        image = Add<Image>(rt);
        auto* anim = Add<UiAnimation>(rt);
        sprites.clear();
        for (int i = 0; i < frames; ++i) {
            // Frame i is 8 * (i + 1) wide, which lets a test recognise a frame by its width alone.
            Sprite* s = Sprite::Create(Texture2D::Create(8 * (i + 1), 8), Rect(0, 0, 8.0f * (i + 1), 8), {0.5f, 0.5f});
            s->name("frame" + std::to_string(i));
            sprites.push_back(s);
            anim->lSprites.emplace_back(s);
        }
        anim->loop = loop;
        anim->_loop = loop;
        anim->aotoPlay = autoPlay;
        return anim;
    }
    // The frame shown after each of `count` engine frames.
    std::vector<int> Run(UiAnimation* anim, int count, float dt) {
        // Steps first and reads afterwards, so entry i is the state after i + 1 frames.
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            t.Step(dt);
            shown.push_back(anim->curFrame);
        }
        return shown;
    }
    // How many engine frames each sprite frame stayed, the first (partial) one left out.
    static std::vector<int> Holds(const std::vector<int>& shown) {
        // For 0,0,1,1,1,2,2 the first 0s are skipped, the 1s count 3 and the 2s count 2. The last
        // run is then dropped, which leaves {3}.
        std::vector<int> runs;
        for (std::size_t i = 1; i < shown.size(); ++i) {
            if (shown[i] != shown[i - 1]) runs.push_back(0);
            if (!runs.empty()) ++runs.back();
        }
        if (!runs.empty()) runs.pop_back();  // may be cut short by the end of the run
        return runs;
    }
};

struct HoldCase {
    const char* name;
    float dt;
    float timeScale;
    int framesPerSprite;
};
// Lets a failing test print the case's name instead of its raw bytes.
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class UiAnimationHoldTest : public UiAnimationTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(UiAnimationHoldTest, EachSpriteStaysUntilMoreThanItsFrameTimeHasGathered) {
    const HoldCase c = GetParam();
    UiAnimation* anim = Make(4);
    TimeManager::scale(c.timeScale);
    const std::vector<int> holds = Holds(Run(anim, 60, c.dt));
    // Without this an animation that never moved would give an empty list and pass the loop below.
    ASSERT_GE(holds.size(), 3u);
    for (int hold : holds) EXPECT_EQ(hold, c.framesPerSprite);
}

// At 30 frames a second two frames gather 0.067 s and three gather 0.1 s, so each sprite holds for
// three. The steady 3 also shows that the surplus is dropped: carrying 0.017 s over would make the
// next hold two frames. At scale 0.5 a frame adds half as much, hence 10, and at scale 0 unscaled
// time is used, hence 5 again.
INSTANTIATE_TEST_SUITE_P(Clocks, UiAnimationHoldTest,
                         ::testing::Values(HoldCase{"At60Fps", 1.0f / 60, 1.0f, 5}, HoldCase{"At30Fps", 1.0f / 30, 1.0f, 3},
                                           HoldCase{"HalfSpeedAtScaleHalf", 1.0f / 60, 0.5f, 10},
                                           HoldCase{"UnscaledWhileTimeStops", 1.0f / 60, 0.0f, 5}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(UiAnimationTest, SpritesAreShownInOrderAtTheirNativeSize) {
    UiAnimation* anim = Make(3);
    t.Step();
    EXPECT_EQ(image->sprite(), sprites[0]);
    EXPECT_FLOAT_EQ(anim->showerWidth(), 8.0f);
    t.StepFrames(5);
    EXPECT_EQ(image->sprite(), sprites[1]);
    EXPECT_FLOAT_EQ(anim->showerWidth(), 16.0f);
    // The index of the current frame divided by the number of frames: 1 / 3.
    EXPECT_NEAR(anim->process(), 1.0f / 3.0f, 1e-6f);
}

TEST_F(UiAnimationTest, PlayOnceWithoutRepeatsEndsOnceOnItsLastFrame) {
    int finished = 0;
    // With 0 repeats one pass is the whole run, about 0.25 s, so the second stepped below also
    // shows that the end is reported only once.
    UiAnimation* anim = Make(3, 0, false);
    t.Step();
    anim->PlayOnce([&] { ++finished; }, true);
    t.StepSeconds(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->doPlay);
    EXPECT_TRUE(image->enabled()) << "finishShow keeps the last frame on screen";
    EXPECT_EQ(image->sprite(), sprites[2]);

    // A second run must work after the first has ended. With finishShow false the image is
    // switched off at the end.
    anim->PlayOnce([&] { ++finished; }, false);
    t.StepSeconds(1.0f);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(image->enabled());
}

TEST_F(UiAnimationTest, PlayOnceRunsTheRepeatsStillDue) {
    int finished = 0;
    UiAnimation* anim = Make(2, 9999, false);
    t.Step();
    anim->PlayOnce([&] { ++finished; }, true);
    // Two sprites take about 0.17 s a pass, so only some 30 of the repeats are over by now.
    t.StepSeconds(5.0f);
    EXPECT_EQ(finished, 0) << "the default 9999 repeats come first";
    EXPECT_TRUE(anim->doPlay);
}

TEST_F(UiAnimationTest, PlayOnceFromAnotherComponentCallsItsCallbackOnce) {
    UiAnimation* anim = Make(4, 0, false);
    auto* caller = GameObject::Create("MoreGames")->AddComponent<OncePlayer>();
    caller->target = anim;
    t.StepSeconds(2.0f);
    EXPECT_EQ(caller->finished, 1);
    EXPECT_EQ(image->sprite(), sprites[3]);
}

TEST_F(UiAnimationTest, PauseKeepsTheFrameAndStartPlayShowsItAgain) {
    UiAnimation* anim = Make(4);
    int frameOneShown = 0;
    anim->RegistMovieEvent(1, [&] { ++frameOneShown; });
    t.StepFrames(6);
    ASSERT_EQ(anim->curFrame, 1);
    EXPECT_EQ(frameOneShown, 1);
    anim->Puase();
    t.StepFrames(20);
    EXPECT_EQ(anim->curFrame, 1);
    EXPECT_TRUE(image->enabled());
    anim->StartPlay();
    // No frame is stepped in between: StartPlay shows the frame and runs its callbacks before it
    // returns.
    EXPECT_EQ(frameOneShown, 2) << "the frame on show is shown anew";
}

TEST_F(UiAnimationTest, FrameCallbacksRunInOrderAtEveryPassAndOneCopyCanBeRemoved) {
    UiAnimation* anim = Make(2);
    std::vector<std::string> calls;
    UiAnimation::delegateMovieEvent a([&] { calls.push_back("a"); });
    UiAnimation::delegateMovieEvent b([&] { calls.push_back("b"); });
    anim->RegistMovieEvent(0, a);
    anim->RegistMovieEvent(0, b);
    anim->RegistMovieEvent(0, a);
    t.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    // Of the two equal entries the first one goes: a, b, a becomes b, a.
    anim->UnregistMovieEvent(0, a);
    calls.clear();
    t.StepFrames(10);  // frame 1, then frame 0 again at the loop's restart
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(UiAnimationTest, WhatAFrameCallbackThrowsGoesToTheCaller) {
    UiAnimation* anim = Make(2, 9999, false);
    anim->RegistMovieEvent(1, [] { throw std::runtime_error("frame event failed"); });
    anim->doPlay = true;
    // Called directly, so nothing stands between the callback and the test to catch the exception.
    EXPECT_THROW(anim->Play(1), std::runtime_error);
    EXPECT_EQ(anim->curFrame, 1) << "the frame was shown before its callbacks";

    // Back to frame 0, so the frame loop has to reach frame 1 and its throwing callback by itself.
    anim->curFrame = 0;
    anim->StartPlay();
    t.StepFrames(6);
    EXPECT_TRUE(t.log().Contains("frame event failed", LogLevel::Error)) << "the frame loop's catch logs it";
}

TEST_F(UiAnimationTest, AnEmptySequenceEndsAtOnceInsteadOfReadingAFrame) {
    int finished = 0;
    UiAnimation* anim = Make(0, 9999, false);
    t.Step();
    anim->PlayOnce([&] { ++finished; }, false);
    // The callback has already run when PlayOnce returns. The ten frames at the end check that the
    // frame loop does not call it again.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->doPlay);
    EXPECT_EQ(anim->process(), 0.0f);
    EXPECT_TRUE(t.log().Contains("has no frames to play", LogLevel::Error));
    t.StepFrames(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(UiAnimationTest, AutoDestroyRemovesTheObjectAfterOnePassOfUnscaledTime) {
    UiAnimation* anim = Make(4, 9999, false);
    // A Ref turns false once its object is destroyed, so it can be asked safely after the object
    // is gone.
    Ref<GameObject> owner(anim->gameObject());
    t.Step();
    TimeManager::scale(0.0f);
    anim->PlayOnce(true);
    // One pass is 4 * 0.083 = 0.332 s. The object must still exist at 0.282 s and be gone at 0.382
    // s.
    t.StepSeconds(0.083f * 4 - 0.05f);
    EXPECT_TRUE(owner);
    t.StepSeconds(0.1f);
    EXPECT_FALSE(owner);
}

TEST_F(UiAnimationTest, InvokeRealTimeSendsAfterUnscaledSeconds) {
    UiAnimation* anim = Make(1, 9999, false);
    auto* pinged = anim->gameObject()->AddComponent<Pinged>();
    TimeManager::scale(0.0f);
    anim->InvokeRealTime("Ping", 0.5f);
    // Checked on both sides of the half second, at 0.45 s and 0.55 s, while scaled time stands
    // still.
    t.StepSeconds(0.45f);
    EXPECT_EQ(pinged->pings, 0);
    t.StepSeconds(0.1f);
    EXPECT_EQ(pinged->pings, 1);
    anim->InvokeRealTime("Ping", 0.0f);
    EXPECT_EQ(pinged->pings, 2) << "no delay sends at once";
}

TEST_F(UiAnimationTest, SortSpriteOrdersFramesByName) {
    UiAnimation* anim = Make(3, 9999, false);
    // Named in exactly the reverse of the sorted order, so a sort that does nothing would fail on
    // the first and last frames.
    sprites[0]->name("walk_10");
    sprites[1]->name("walk_02");
    sprites[2]->name("walk_01");
    anim->SortSprite();
    EXPECT_EQ(anim->lSprites[0].get(), sprites[2]);
    EXPECT_EQ(anim->lSprites[1].get(), sprites[1]);
    EXPECT_EQ(anim->lSprites[2].get(), sprites[0]);
}

}  // namespace
}  // namespace pieces_test
