/*
 * Plays generated clips through a video player in a simulated world and checks picture, timing,
 * looping, sound and error reports. Each suite writes its clip into a temporary folder and removes
 * it afterwards, while every test gets a new world and an audio backend that records what it is
 * asked to play. Time advances in steps of 1/30 s, one picture each at normal speed, so an
 * expected frame is the playing time multiplied by 30 and by the speed. Broken files come from a
 * table that pairs a way to make the file with the reason the error must give.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/RecordingAudioBackend.h"
#include "platform/testing/TestWorld.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoSystem.h"
#include "platform/video/VideoTypes.h"
#include "support/TestVideo.h"

namespace platform::testing {
namespace {

void RegisterTypes() {
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterVideoTypes();
}

// One folder of clips for the whole suite: a 3 s, 30 fps, 160x96 video with a sound track.
class VideoTest : public ::testing::Test {
protected:
    // The parameterized fixtures below inherit this pair, and googletest runs it for each suite,
    // so the clip is written anew for each of them. The process id in the folder name keeps test
    // programs running at the same time apart.
    static void SetUpTestSuite() {
        s_dir = (std::filesystem::temp_directory_path() / ("video-test-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(s_dir);
        testvideo::Options o;
        o.seconds = 3.0;
        std::string error;
        ASSERT_TRUE(testvideo::Write(Clip(), o, &error)) << error;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_dir); }
    static std::string Clip() { return s_dir + "/clip.mp4"; }
    static std::string Path(const std::string& name) { return s_dir + "/" + name; }

    // Members are set up in the order they are declared, not as listed here: the world must stay
    // declared before audio so that it exists when the recording backend is installed.
    VideoTest() : t(RegisterTypes), audio(RecordingAudioBackend::Install()) { VideoSystem::Current().synchronous = true; }
    // The decoder path is set through a static call, so the one chosen by the DecoderModuleMissing
    // case would otherwise carry over into later tests of the same process.
    ~VideoTest() override { VideoDecoder::modulePath(""); }

    VideoPlayer* Player(const std::string& file, bool play = true) {
        GameObject* go = GameObject::Create("Video");
        // The object stays inactive until the address, the play flag and the listeners are in
        // place. Activating it last means the player wakes up fully configured and no early event
        // is missed.
        go->SetActive(false);
        auto* p = go->AddComponent<VideoPlayer>();
        p->url("file://" + file);
        p->playOnAwake = play;
        p->loopPointReached.Add([this](VideoPlayer*) { ++ends; });
        p->errorReceived.Add([this](VideoPlayer*, const std::string& m) { errors.push_back(m); });
        p->prepareCompleted.Add([this](VideoPlayer*) { ++prepared; });
        go->SetActive(true);
        return p;
    }
    // Real time at 30 steps a second, one picture each at speed 1.
    void Seconds(float s) { t.StepSeconds(s, 1.0f / 30.0f); }

    static inline std::string s_dir;
    TestWorld t;
    RecordingAudioBackend& audio;
    int ends = 0;
    int prepared = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoTest, PreparingReadsTheFilesFacts) {
    VideoPlayer* p = Player(Clip(), false);
    p->Prepare();
    // Prepare only starts the work. The player is ready after the next step, and the event has
    // then come once.
    EXPECT_FALSE(p->isPrepared());
    t.Step();
    ASSERT_TRUE(p->isPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(p->width(), 160);
    EXPECT_EQ(p->height(), 96);
    EXPECT_FLOAT_EQ(p->frameRate(), 30.0f);
    // 3 s at 30 pictures a second make 90, numbered 0 to 89.
    EXPECT_EQ(p->frameCount(), 90u);
    EXPECT_NEAR(p->length(), 3.0, 0.05);
    EXPECT_EQ(p->audioTrackCount(), 1);
    ASSERT_NE(p->texture(), nullptr);
    EXPECT_EQ(p->texture()->width(), 160);
    EXPECT_FALSE(p->isPlaying());
    // The texture already exists once prepared, but -1 says that no picture has been shown yet.
    EXPECT_EQ(p->frame(), -1);
}

struct SpeedCase {
    // Becomes the last part of the test's name, so it must be unique within the table and contain
    // only letters, digits and underscores.
    const char* name;
    float speed;
    std::int64_t frameAfterOneSecond;
};
// Googletest finds this by argument type and prints the name in its messages instead of the raw
// bytes.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class FrameCounter : public VideoTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(FrameCounter, AdvancesWithTimeAndSpeed) {
    VideoPlayer* p = Player(Clip());
    p->playbackSpeed(GetParam().speed);
    t.Step(1.0f / 30.0f);  // prepared, the first picture shown
    ASSERT_TRUE(p->isPlaying());
    EXPECT_EQ(p->frame(), 0);
    Seconds(1.0f);
    // One picture of slack covers the rounding that builds up when steps of 1/30 s are added
    // together.
    EXPECT_NEAR(static_cast<double>(p->frame()), static_cast<double>(GetParam().frameAfterOneSecond), 1.0);
    EXPECT_NEAR(p->time(), GetParam().speed * 1.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FrameCounter,
                         ::testing::Values(SpeedCase{"Normal", 1.0f, 30}, SpeedCase{"Double", 2.0f, 60}, SpeedCase{"Half", 0.5f, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoTest, ThePictureHasTheEncodedColoursTheRightWayUp) {
    VideoPlayer* p = Player(Clip());
    Seconds(0.5f);
    Texture2D* tex = p->texture();
    ASSERT_NE(tex, nullptr);
    // The decoded picture is also saved as a file, so a failure can be looked at by eye.
    std::filesystem::create_directories(GAME_SHOT_DIR);
    testvideo::WriteAll(std::string(GAME_SHOT_DIR) + "/video-frame.png", tex->EncodeToPNG());
    // Rows are stored bottom first: the top of the picture is at high y.
    struct Probe {
        int x, y;
        Color32 want;
    };
    // The four points are the centres of the 80 x 48 quarters, well away from the edges where
    // colours blend and from the moving bar.
    const Probe probes[] = {{40, 72, Color32(255, 0, 0, 255)},   // top left red
                            {120, 72, Color32(0, 255, 0, 255)},  // top right green
                            {40, 24, Color32(0, 0, 255, 255)},   // bottom left blue
                            {120, 24, Color32(255, 255, 255, 255)}};
    for (const auto& pr : probes) {
        // The pixels form one flat array, row after row: (40, 72) is at 72 * 160 + 40 = 11560. The
        // tolerance of 12 is there because video coding does not keep colours exactly, while alpha
        // has to be full.
        Color32 got = tex->GetPixels32()[static_cast<std::size_t>(pr.y) * 160 + pr.x];
        EXPECT_NEAR(got.r, pr.want.r, 12) << pr.x << "," << pr.y;
        EXPECT_NEAR(got.g, pr.want.g, 12) << pr.x << "," << pr.y;
        EXPECT_NEAR(got.b, pr.want.b, 12) << pr.x << "," << pr.y;
        EXPECT_EQ(got.a, 255);
    }
    // The grey bar across the middle moves four pixels a frame: it shows which picture this is.
    ASSERT_NEAR(static_cast<double>(p->frame()), 15.0, 1.0);
    // At four pixels a frame the bar crosses the width of 160 in 40 frames and starts over. Frame
    // 15 puts its left edge at 60, and the + 1 probes just inside it. The player's own frame
    // number is used because it may be one off from 15.
    const int barX = 4 * static_cast<int>(p->frame() % 40) + 1;
    Color32 bar = tex->GetPixels32()[48 * 160 + barX];
    EXPECT_NEAR(bar.r, 128, 24);
    EXPECT_NEAR(bar.g, 128, 24);
}

TEST_F(VideoTest, ALoopingVideoWrapsToTheStart) {
    VideoPlayer* p = Player(Clip());
    p->isLooping(true);
    t.Step(1.0f / 30.0f);
    // The clip lasts 3 s, so 3.5 s means one wrap and half a second into the second round, which
    // is frame 15. Another 3 s pass the next wrap, at 6 s.
    Seconds(3.5f);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(static_cast<double>(p->frame()), 15.0, 1.0);
    Seconds(3.0f);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoTest, WithoutLoopingTheEndComesOnceAndThePlayerStops) {
    VideoPlayer* p = Player(Clip());
    t.Step(1.0f / 30.0f);
    Seconds(3.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isPrepared());
    EXPECT_NEAR(static_cast<double>(p->frame()), 89.0, 1.0) << "the last picture stays";
    // More time after the end must not raise the event again.
    Seconds(1.0f);
    EXPECT_EQ(ends, 1);
    // The player still holds the prepared file, so Play needs no new Prepare. It begins at 0
    // rather than at the last picture.
    p->Play();
    Seconds(0.5f);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(static_cast<double>(p->frame()), 15.0, 1.0) << "played again from the start";
}

TEST_F(VideoTest, PauseHoldsThePictureAndStopLetsTheFileGo) {
    VideoPlayer* p = Player(Clip());
    Seconds(0.5f);
    p->Pause();
    EXPECT_TRUE(p->isPaused());
    EXPECT_FALSE(p->isPlaying());
    const auto held = p->frame();
    Seconds(0.5f);
    EXPECT_EQ(p->frame(), held);
    // Playing goes on from the held picture. The half second spent paused is not caught up, so
    // only 15 frames are added.
    p->Play();
    Seconds(0.5f);
    EXPECT_NEAR(static_cast<double>(p->frame()), static_cast<double>(held + 15), 1.0);
    // Unlike a pause, Stop drops the texture and the prepared state, and the frame number goes
    // back to -1.
    p->Stop();
    EXPECT_FALSE(p->isPrepared());
    EXPECT_EQ(p->texture(), nullptr);
    EXPECT_EQ(p->frame(), -1);
}

TEST_F(VideoTest, SettingTheTimeMovesThePicture) {
    VideoPlayer* p = Player(Clip());
    Seconds(0.2f);
    p->time(2.0);
    // A step of length zero lets the player carry out the jump without adding time, so the frame
    // is exactly 2.0 * 30 = 60.
    t.Step(0.0f);
    EXPECT_EQ(p->frame(), 60);
}

TEST_F(VideoTest, TheSoundTrackPlaysThroughItsSourceAndMutes) {
    GameObject* go = GameObject::Create("Video");
    go->SetActive(false);
    auto* speaker = go->AddComponent<AudioSource>();
    auto* p = go->AddComponent<VideoPlayer>();
    p->url(Clip());
    // The speaker is bound before the object is activated, so that it is known when playback
    // begins. Nothing calls Play here: the player starts on waking.
    p->SetTargetAudioSource(0, speaker);
    go->SetActive(true);
    t.Step(1.0f / 30.0f);
    auto starts = audio.Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].stream);
    EXPECT_TRUE(speaker->isPlaying());
    speaker->mute(true);
    // Muting reaches the backend as volume 0 on the same voice. The sound is not stopped, so
    // unmuting needs no new start.
    EXPECT_FLOAT_EQ(audio.LastOf(starts[0].voice)->volume, 0.0f);
    speaker->mute(false);
    EXPECT_FLOAT_EQ(audio.LastOf(starts[0].voice)->volume, 1.0f);
    p->playbackSpeed(2.0f);
    EXPECT_FLOAT_EQ(audio.LastOf(starts[0].voice)->pitch, 2.0f) << "the sound keeps up with the picture";
    p->Stop();
    EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(VideoTest, NoSoundWithoutATargetSourceOrWithTheModeNone) {
    VideoPlayer* p = Player(Clip());
    Seconds(0.2f);
    EXPECT_EQ(audio.StartCount(), 0);
    // The second half starts from a stopped player, so the source and the output mode are both set
    // before the file is played again.
    p->Stop();
    auto* speaker = p->gameObject()->AddComponent<AudioSource>();
    p->SetTargetAudioSource(0, speaker);
    p->audioOutputMode = VideoAudioOutputMode::None;
    p->Play();
    Seconds(0.2f);
    EXPECT_EQ(audio.StartCount(), 0);
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(VideoTest, DestroyingThePlayerStopsItsDecoder) {
    VideoPlayer* p = Player(Clip());
    Seconds(0.2f);
    Object::DestroyImmediate(p->gameObject());
    // Steps on after the destruction to show that nothing still drives the player that is gone.
    Seconds(0.2f);  // nothing left to step
    EXPECT_TRUE(errors.empty());
}

struct BadVideo {
    const char* name;
    void (*make)(const std::string& path);  // null: no file
    // A piece of text that the error message must contain, next to the file's path.
    const char* why;
};
void PrintTo(const BadVideo& c, std::ostream* os) { *os << c.name; }

class BadVideos : public VideoTest, public ::testing::WithParamInterface<BadVideo> {};

TEST_P(BadVideos, RaiseTheErrorEventAndStopThePlayer) {
    const std::string path = Path(std::string(GetParam().name) + ".mp4");
    // The file is made before the player exists, because the player opens it soon after it is
    // created.
    if (GetParam().make != nullptr) GetParam().make(path);
    VideoPlayer* p = Player(path);
    // 4 s is longer than the full clip, so a file that fails only partway gets to its bad spot,
    // and an error repeated every frame would show up in the count.
    Seconds(4.0f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().why), std::string::npos) << errors[0];
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isPrepared());
    // The failure has to reach the log as well as the event, and once only.
    EXPECT_EQ(t.log().Count(LogLevel::Error), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadVideos,
    ::testing::Values(
        BadVideo{"Missing", nullptr, "does not exist"},
        BadVideo{"ZeroLength", [](const std::string& p) { testvideo::WriteAll(p, {}); }, "is empty"},
        BadVideo{"RandomBytes",
                 [](const std::string& p) {
                     // The fixed seed gives the same bytes on every run, so the outcome cannot
                     // vary by chance.
                     std::mt19937 rng(3);
                     std::vector<std::uint8_t> b(20000);
                     for (auto& x : b) x = static_cast<std::uint8_t>(rng());
                     testvideo::WriteAll(p, b);
                 },
                 "not a video file"},
        BadVideo{"Truncated",
                 [](const std::string& p) {
                     // Works on a copy in memory, so the suite's shared clip stays whole. Cutting
                     // this layout in half loses the index, and the rest is no longer recognised
                     // as a video.
                     auto b = testvideo::ReadAll((std::filesystem::path(p).parent_path() / "clip.mp4").string());
                     b.resize(b.size() / 2);
                     testvideo::WriteAll(p, b);
                 },
                 "not a video file"},
        BadVideo{"TruncatedAfterItsIndex",
                 [](const std::string& p) {
                     testvideo::Options o;
                     o.seconds = 3.0;
                     // Puts the index at the front, so it survives the cut. The file then opens
                     // like a good one and has to be reported as truncated instead of as not a
                     // video.
                     o.faststart = true;
                     testvideo::Write(p, o);
                     auto b = testvideo::ReadAll(p);
                     b.resize(b.size() / 2);
                     testvideo::WriteAll(p, b);
                 },
                 "truncated"},
        BadVideo{"NoVideoStream",
                 [](const std::string& p) {
                     testvideo::Options o;
                     // Leaves the picture out, so the file is a valid container that has nothing
                     // to show.
                     o.video = false;
                     testvideo::Write(p, o);
                 },
                 "no video stream"},
        BadVideo{"UnknownCodec",
                 [](const std::string& p) {
                     testvideo::Options o;
                     o.seconds = 0.5;
                     testvideo::Write(p, o);
                     testvideo::MakeCodecUnknown(p);
                 },
                 "codec is unknown"},
        BadVideo{"DecoderModuleMissing",
                 [](const std::string& p) {
                     // The file is a good copy of the clip. What fails is loading the decoder from
                     // a path where nothing was written, and the message must name that cause
                     // instead of blaming the video.
                     std::filesystem::copy_file(std::filesystem::path(p).parent_path() / "clip.mp4", p);
                     VideoDecoder::modulePath(p + ".missing-decoder.so");
                 },
                 "the video decoder cannot be loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::testing
