/*
 * Drives the promotional video player and its aspect-fit helper through a test world stepped by
 * hand. The first fixture writes a one-second silent clip to disk and wires a player object to it,
 * with one child to show while a video plays and one for when none does. Its tests set paths or
 * mute, step frames, then read back the url, texture, frame number, child states and log. The
 * second fixture runs a single sizing test once per fit rule, feeding the same wide picture into
 * the same square area and comparing the result with the size in the table.
 */
#include <gtest/gtest.h>

#include "OutreachFixture.h"
#include "outreach/PromotVideoPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/RecordingAudioBackend.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoSystem.h"
#include "support/TestVideo.h"

using namespace Outreach;
using namespace outreachtest;

namespace {

class PromotVideoPlayerTest : public OutreachFixture {
protected:
    PromotVideoPlayerTest() {
        platform::testing::RecordingAudioBackend::Install();
        platform::VideoSystem::Current().synchronous = true;
        clip = (root / "clip.mp4").string();
        testvideo::Options o;
        o.seconds = 1.0;
        o.audio = false;
        std::string error;
        EXPECT_TRUE(testvideo::Write(clip, o, &error)) << error;
        auto* go = platform::GameObject::Create("Player");
        // The object stays inactive while its components and fields are filled in, so it first
        // becomes active with the video, image and state lists already in place.
        go->SetActive(false);
        video = go->AddComponent<platform::VideoPlayer>();
        video->playOnAwake = false;
        image = platform::RectTransform::Create("Screen", go->transform())->gameObject()->AddComponent<platform::RawImage>();
        player = go->AddComponent<PromotVideoPlayer>();
        player->videoCtrl = video;
        player->videoRawImage = image;
        auto* states = go->AddComponent<PromotVideoPlayerStates>();
        playing = platform::GameObject::Create("Playing", go->transform());
        idle = platform::GameObject::Create("Idle", go->transform());
        // One child per list: the playing object belongs to the available state and the idle
        // object to the unavailable one, so the tests can expect exactly one of them to be on.
        states->availableItems.emplace_back(playing);
        states->unAvailableItems.emplace_back(idle);
        player->playerState.emplace_back(states);
        go->SetActive(true);
    }
    std::string clip;
    platform::VideoPlayer* video = nullptr;
    platform::RawImage* image = nullptr;
    PromotVideoPlayer* player = nullptr;
    platform::GameObject* playing = nullptr;
    platform::GameObject* idle = nullptr;
};

TEST_F(PromotVideoPlayerTest, APathPlaysTheSamePathKeepsPlayingAndEmptyStops) {
    t().Step();
    EXPECT_EQ(image->texture(), PromotVideoPlayer::BlackTexture());
    EXPECT_FALSE(playing->activeSelf());
    EXPECT_TRUE(idle->activeSelf());

    player->SetVideoFilePath(clip);
    EXPECT_EQ(video->url(), "file://" + clip);
    // Ten steps of 1/30 s come to about a third of a second, well inside the one-second clip, so
    // the video must still be running.
    t().StepFrames(10, 1.0f / 30.0f);
    ASSERT_TRUE(video->isPlaying());
    EXPECT_EQ(image->texture(), video->texture());
    EXPECT_TRUE(playing->activeSelf());
    EXPECT_FALSE(idle->activeSelf());
    // The frame reached here serves twice: as a lower bound when the same path is set again, and
    // as an upper bound after a stop and restart.
    const auto frame = video->frame();
    player->SetVideoFilePath(clip);
    t().Step(1.0f / 30.0f);
    EXPECT_GE(video->frame(), frame) << "the same path does not start the video again";

    player->SetVideoFilePath("");
    // Stopping and going back to black happen within the call itself; the state children are
    // checked only after another step.
    EXPECT_FALSE(video->isPlaying());
    EXPECT_EQ(image->texture(), PromotVideoPlayer::BlackTexture());
    t().Step();
    EXPECT_TRUE(idle->activeSelf());
    // The earlier path starts again from the beginning.
    player->SetVideoFilePath(clip);
    // Two steps cover about 0.07 s, so a video that began again must be on an earlier frame than
    // the one saved after ten steps.
    t().StepFrames(2, 1.0f / 30.0f);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_LT(video->frame(), frame);
}

// Two tracks are controlled but only track 0 gets a source, so muting has to pass over track 1
// without logging an error.
TEST_F(PromotVideoPlayerTest, MutingSkipsTracksWithoutASource) {
    auto* sound = platform::GameObject::Create("Sound")->AddComponent<platform::AudioSource>();
    video->controlledAudioTrackCount(2);
    video->SetTargetAudioSource(0, sound);
    player->mute(true);
    EXPECT_TRUE(sound->mute());
    EXPECT_TRUE(PromotVideoPlayer::GetMute(video));
    // The source is unmuted behind the player's back. A setter that returned early on an unchanged
    // value would leave it audible.
    sound->mute(false);
    player->mute(true);  // the same value is applied again
    EXPECT_TRUE(sound->mute());
    EXPECT_FALSE(t().log().Contains("Error videoCtrl"));
    video->audioOutputMode = platform::VideoAudioOutputMode::Direct;
    // In Direct mode the call logs an error under the object's name and leaves the source alone,
    // which is why the sound is still muted after asking for false.
    player->mute(false);
    EXPECT_TRUE(sound->mute());
    EXPECT_TRUE(t().log().Contains("Player -> Error videoCtrl.audioOutputMode of Direct"));
    PromotVideoPlayer::SetMute(nullptr, true);
    EXPECT_TRUE(t().log().Contains(" -> Null videoCtrl gameobject "));
}

struct FitCase {
    const char* name;
    PromotVideoAspectAdjust::AspectAdjustType type;
    float width, height;
};

class AspectFitTest : public OutreachFixture, public ::testing::WithParamInterface<FitCase> {};

// The test hands the adjuster no image; it is expected to find the picture child itself, so the
// child is created before Reset is called.
TEST_P(AspectFitTest, SizesAWideSourceInASquareArea) {
    auto* area = platform::RectTransform::Create("Area");
    area->sizeDelta(platform::Vector2(960.0f, 960.0f));
    auto* adjust = area->gameObject()->AddComponent<PromotVideoAspectAdjust>();
    auto* picture = platform::RectTransform::Create("Picture", area)->gameObject()->AddComponent<platform::RawImage>();
    picture->texture(platform::Texture2D::Create(1920, 1080, platform::TextureFormat::RGB24, false));
    adjust->Reset();
    adjust->adjustType = GetParam().type;
    adjust->FreshImageSize();
    EXPECT_EQ(adjust->targetSize, platform::Vector2(GetParam().width, GetParam().height));
    EXPECT_EQ(dynamic_cast<platform::RectTransform*>(picture->transform())->rect().size(), adjust->targetSize);
}

using Fit = PromotVideoAspectAdjust::AspectAdjustType;
// The picture is 16:9 and the area 960 square. Matching heights gives 960 * 16 / 9 = 1706.67,
// rounded to 1707; matching widths gives 960 * 9 / 16 = 540. Inside takes the smaller of those two
// sizes and outside the larger. The in-between rule is their average: (960 + 1707) / 2 = 1333.5,
// rounded to 1334, and (540 + 960) / 2 = 750. NoScaling yields the area's size, not the picture's.
INSTANTIATE_TEST_SUITE_P(Rules, AspectFitTest,
                         ::testing::Values(FitCase{"NoScaling", Fit::NoScaling, 960, 960}, FitCase{"FitVertically", Fit::FitVertically, 1707, 960},
                                           FitCase{"FitHorizontally", Fit::FitHorizontally, 960, 540}, FitCase{"FitInside", Fit::FitInside, 960, 540},
                                           FitCase{"FitOutside", Fit::FitOutside, 1707, 960},
                                           FitCase{"FitBetweenInsideAndOutSide", Fit::FitBetweenInsideAndOutSide, 1334, 750}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
