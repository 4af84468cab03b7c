/*
 * Checks how a SpriteAnimator turns elapsed game time into the sprite shown. The fixture gives it
 * a looping clip and a clip that plays once, both at 10 frames per second, so a step of 0.1 s
 * moves on by exactly one frame; tests call Play, step the world and read the sprite's name. The
 * last test leaves the animator out and loads clips from files, both sound and faulty.
 */
#include <gtest/gtest.h>

#include "SpriteFixture.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/SpriteAnimation.h"
#include "platform/sprite2d/SpriteAnimator.h"

namespace platform {
namespace {

using testing::SpriteTest;
using testing::TempAssets;

// Frames carry only a sprite name: the collection stays empty and the id is -1, unlike clips
// loaded from a file, whose frames have their id filled in.
SpriteAnimationClip Clip(const char* name, float fps, SpriteWrapMode wrap, std::vector<std::string> frames) {
    SpriteAnimationClip c;
    c.name = name;
    c.fps = fps;
    c.wrapMode = wrap;
    for (auto& f : frames) c.frames.push_back({Ref<SpriteCollection>(), f, -1});
    return c;
}

class SpriteAnimatorTest : public SpriteTest {
protected:
    SpriteAnimatorTest() {
        sprite = Make<SimpleSprite>("Loading");
        animator = sprite->gameObject()->AddComponent<SpriteAnimator>();
        animator->library = SpriteAnimation::Create({Clip("Dot", 10.0f, SpriteWrapMode::Loop, {"Square", "Corner", "Panel"}),
                                                      Clip("Open", 10.0f, SpriteWrapMode::Once, {"Corner", "Panel", "Tall"})});
        animator->AnimationCompleted.AddListener([this](SpriteAnimator* a) {
            ++completed;
            // Notes the frame at the very moment of completion, which a look after the step could
            // not tell apart from a later change.
            completedOn = a->CurrentFrame();
        });
    }
    // The sprite shown after each of `frames` frames of `dt`.
    std::vector<std::string> Shown(int frames, float dt) {
        // Steps before it reads, so the first entry is the sprite after one step and not the one
        // that Play put up.
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            t.Step(dt);
            out.push_back(sprite->spriteName());
        }
        return out;
    }
    SimpleSprite* sprite;
    SpriteAnimator* animator;
    int completed = 0;
    int completedOn = -1;
};

TEST_F(SpriteAnimatorTest, FramesChangeAtTheClipsRateAndALoopStartsOver) {
    ASSERT_TRUE(animator->Play("Dot"));
    EXPECT_EQ(sprite->spriteName(), "Square") << "the first frame shows at once";
    // 10 frames per second, stepped at 20: each sprite for two steps, then round again.
    EXPECT_EQ(Shown(7, 0.05f), (std::vector<std::string>{"Square", "Corner", "Corner", "Panel", "Panel", "Square", "Square"}));
    EXPECT_TRUE(animator->IsPlaying("Dot"));
    EXPECT_EQ(completed, 0) << "a loop never completes";
}

TEST_F(SpriteAnimatorTest, AClipPlayedOnceStopsOnItsLastFrameAndCompletesOnce) {
    animator->Play("Open");
    // The steps end at 0.1, 0.2, 0.3 and 0.4 s. Tall appears at 0.2 and has had its time at 0.3,
    // when the clip completes; after that the sprite stays.
    EXPECT_EQ(Shown(4, 0.1f), (std::vector<std::string>{"Panel", "Tall", "Tall", "Tall"}));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedOn, 2) << "completion comes once the last frame has had its time";
    // The finished clip remains the current one although nothing is playing.
    EXPECT_EQ(animator->CurrentClip()->name, "Open");
    t.StepFrames(5, 0.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SpriteAnimatorTest, FollowsScaledGameTime) {
    animator->Play("Dot");
    t.world().time().timeScale = 0.0f;
    t.StepFrames(10, 0.1f);
    EXPECT_EQ(sprite->spriteName(), "Square");
    t.world().time().timeScale = 0.5f;
    // Two steps of 0.1 s at half speed make 0.1 s of game time, which is one frame.
    t.StepFrames(2, 0.1f);
    EXPECT_EQ(sprite->spriteName(), "Corner");
}

TEST_F(SpriteAnimatorTest, AMissingClipWarnsOnceAndPlaysNothing) {
    animator->Play("Dot");
    t.Step(0.1f);
    EXPECT_FALSE(animator->Play("Dott"));
    // One step has put Dot on its second frame; the failed Play must neither rewind it nor clear
    // the clip.
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(t.log().Contains("\"Dott\"", LogLevel::Warning));
    EXPECT_EQ(animator->CurrentClip()->name, "Dot") << "what was playing goes on";
    EXPECT_EQ(sprite->spriteName(), "Corner");
}

TEST_F(SpriteAnimatorTest, StopHoldsTheFramePlayResumesAndPlayingAgainGoesOn) {
    animator->Play("Dot");
    t.Step(0.1f);
    animator->Stop();
    t.StepFrames(3, 0.1f);
    EXPECT_EQ(sprite->spriteName(), "Corner");
    // Without a name, Play goes on from the held frame. The 0.3 s spent stopped do not count, so
    // one more step gives the next sprite, Panel.
    animator->Play();
    t.Step(0.1f);
    EXPECT_EQ(sprite->spriteName(), "Panel");
    animator->Play("Dot");  // already playing: no restart
    EXPECT_EQ(sprite->spriteName(), "Panel");
}

TEST_F(SpriteAnimatorTest, PlaysItsDefaultClipWhenItStartsIfAskedTo) {
    auto* other = Make<SimpleSprite>("Box");
    auto* a = other->gameObject()->AddComponent<SpriteAnimator>();
    a->library = animator->library;
    a->defaultClipName = "Open";
    a->playAutomatically = true;
    // The fields were set after AddComponent and are still honoured, because the clip begins when
    // the component starts, in this step. At 0.01 s the first frame is still showing.
    t.Step(0.01f);
    EXPECT_TRUE(a->IsPlaying("Open"));
    EXPECT_EQ(other->spriteName(), "Corner");
}

TEST(SpriteAnimationFile, ClipsFromAFileFindTheirFramesAndBadFilesYieldNothing) {
    testing::TestWorld t(RegisterSprite2DTypes);
    TempAssets assets;
    assets.WritePng("Sprites/Hud/Hud.atlas.png", 64, 64);
    assets.Write("Sprites/Hud/Hud.sprites", R"({"texture": "Hud.atlas.png", "sprites": [{"name": "A", "rect": [0, 0, 8, 8]},
                                                                                   {"name": "B", "rect": [8, 0, 8, 8]}]})");
    assets.Write("Sprites/Hud/Hud.spriteanim", R"({"clips": [{"name": "Blink", "fps": 2, "wrapMode": "Once",
                                                              "collection": "Sprites/Hud/Hud", "frames": ["A", "B"]}]})");
    SpriteAnimation* lib = SpriteAnimation::Load("Sprites/Hud/Hud");
    ASSERT_NE(lib, nullptr);
    const SpriteAnimationClip* blink = lib->GetClipByName("Blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->wrapMode, SpriteWrapMode::Once);
    // Two frames at 2 per second last 1 s.
    EXPECT_FLOAT_EQ(blink->duration(), 1.0f);
    // B is the second sprite of the collection, and ids count from 0.
    EXPECT_EQ(blink->frames[1].spriteId, 1);

    // Pairs each faulty file with the place its error must name: a frame missing from the
    // collection, a rate of zero, an unknown wrap mode and an empty frame list.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"clips": [{"name": "X", "fps": 2, "collection": "Sprites/Hud/Hud", "frames": ["A", "C"]}]})", "clips[0].frames[1]"},
        {R"({"clips": [{"name": "X", "fps": 0, "frames": ["A"]}]})", "clips[0].fps"},
        {R"({"clips": [{"name": "X", "fps": 2, "wrapMode": "Bounce", "frames": ["A"]}]})", "clips[0].wrapMode"},
        {R"({"clips": [{"name": "X", "fps": 2, "frames": []}]})", "clips[0].frames"},
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        // Each file gets a path of its own, so no earlier load can answer for it.
        const std::string path = "Sprites/Hud/Bad" + std::to_string(i);
        assets.Write(path + ".spriteanim", bad[i].first);
        // Emptied before each load, so the count of one error belongs to this file alone.
        t.log().Clear();
        EXPECT_EQ(SpriteAnimation::Load(path), nullptr) << bad[i].second;
        EXPECT_EQ(t.log().Count(LogLevel::Error), 1u) << bad[i].second;
        EXPECT_TRUE(t.log().Contains(bad[i].second, LogLevel::Error)) << ::testing::PrintToString(t.log().Lines());
    }
}

}  // namespace
}  // namespace platform
