// Sound through SDL2_mixer on SDL's "dummy" audio driver, which takes the mix at the pace a real
// device would. The tests wait for the device's own signals (a channel ends, a number of
// frames has been mixed), never for a set time.

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/backend/SdlMixerBackend.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

using namespace std::chrono_literals;

// Listens to the device's output after mixing: how many frames it took and how loud they were.
class OutputTap {
public:
    OutputTap() { Mix_RegisterEffect(MIX_CHANNEL_POST, &OutputTap::Effect, nullptr, this); }
    ~OutputTap() { Mix_UnregisterEffect(MIX_CHANNEL_POST, &OutputTap::Effect); }

    // Waits until `frames` more frames have been mixed; false after a generous timeout.
    bool WaitFrames(std::uint64_t frames) {
        std::unique_lock lock(m_lock);
        const std::uint64_t until = m_frames + frames;
        return m_signal.wait_for(lock, 10s, [&] { return m_frames >= until; });
    }
    // Loudest sample since the last call, 0..1.
    float TakePeak() {
        std::lock_guard lock(m_lock);
        float p = m_peak;
        m_peak = 0.0f;
        return p;
    }

private:
    static void Effect(int, void* stream, int len, void* self) {
        auto* tap = static_cast<OutputTap*>(self);
        const auto* s = static_cast<const std::int16_t*>(stream);
        std::lock_guard lock(tap->m_lock);
        for (int i = 0; i < len / 2; ++i) tap->m_peak = std::max(tap->m_peak, std::abs(s[i]) / 32768.0f);
        tap->m_frames += static_cast<std::uint64_t>(len / 4);  // 16-bit stereo
        tap->m_signal.notify_all();
    }
    std::mutex m_lock;
    std::condition_variable m_signal;
    std::uint64_t m_frames = 0;
    float m_peak = 0.0f;
};

class SdlMixerTest : public ::testing::Test {
protected:
    SdlMixerTest() : t(RegisterAudioTypes) {
        std::string error;
        device = SdlMixerBackend::Open(&error);
        if (!device) {
            ADD_FAILURE() << "no audio device on the dummy driver: " << error;
            return;
        }
        AudioSystem::Current().SetBackend(device);
    }
    ~SdlMixerTest() override {
        if (device) AudioSystem::Current().SetBackend(nullptr);
    }

    AudioSource* Source(AudioClip* clip) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->clip(clip);
        return s;
    }
    static AudioClip* Game(const char* file) {
        AudioClip* c = AudioClip::Load(std::string(GAME_ASSETS_DIR) + "/Sounds/" + file);
        EXPECT_NE(c, nullptr) << file;
        return c;
    }
    TestWorld t;
    std::shared_ptr<SdlMixerBackend> device;
};

TEST_F(SdlMixerTest, AGameSoundIsHeardAndPlaysToItsEnd) {
    ASSERT_TRUE(device);
    OutputTap tap;
    AudioClip* hit = Game("carHit.ogg");
    VoiceSettings settings;
    settings.name = "carHit";
    const VoiceId voice = device->Play(hit->data(), settings);
    ASSERT_NE(voice, 0u);
    ASSERT_TRUE(tap.WaitFrames(4410));
    EXPECT_GT(tap.TakePeak(), 0.2f) << "the hit is loud near its start";
    ASSERT_TRUE(device->WaitForEnd(voice, 10s));
    const double length = hit->length();
    device->Update(0.0);
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_EQ(device->channelsInUse(), 0);
    EXPECT_GE(static_cast<double>(device->mixedFrames()) / device->frequency(), length * 0.95);
}

TEST_F(SdlMixerTest, ASourceOnTheDeviceEndsWithItsClip) {
    ASSERT_TRUE(device);
    AudioSource* s = Source(Game("click.ogg"));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    ASSERT_TRUE(device->WaitForEnd(1, 10s));  // a fresh device's first voice
    t.Step();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SdlMixerTest, ALoopingClipGoesOnPastItsLengthUntilStopped) {
    ASSERT_TRUE(device);
    OutputTap tap;
    AudioSource* s = Source(Game("click.ogg"));  // 0.06 s
    s->loop(true);
    s->Play();
    ASSERT_TRUE(tap.WaitFrames(44100 / 4));  // four times its length
    t.Step();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GT(tap.TakePeak(), 0.1f);
    EXPECT_LT(s->time(), 0.061f) << "the time wraps";
    s->Stop();
    EXPECT_EQ(device->channelsInUse(), 0);
    ASSERT_TRUE(tap.WaitFrames(2048));
    tap.TakePeak();
    ASSERT_TRUE(tap.WaitFrames(2048));
    EXPECT_EQ(tap.TakePeak(), 0.0f) << "silence once stopped";
}

TEST_F(SdlMixerTest, MusicStreamsFromItsFileAndLoops) {
    ASSERT_TRUE(device);
    OutputTap tap;
    AudioClip* music = Game("mainmenuBgm.ogg");
    ASSERT_EQ(music->loadType(), AudioClipLoadType::Streaming);
    AudioSource* s = Source(music);
    s->loop(true);
    s->time(31.9f);  // just before the end, so the loop comes round at once
    s->Play();
    ASSERT_TRUE(tap.WaitFrames(44100 / 2));
    t.Step();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GT(tap.TakePeak(), 0.05f);
    EXPECT_LT(s->time(), 1.0f) << "it wrapped to the start";
    s->Stop();
}

TEST_F(SdlMixerTest, PitchTwoPlaysAClipInHalfItsTime) {
    ASSERT_TRUE(device);
    AudioClip* lose = Game("lose.ogg");  // 1.6 s
    VoiceSettings settings;
    settings.pitch = 2.0f;
    const std::uint64_t before = device->mixedFrames();
    const VoiceId voice = device->Play(lose->data(), settings);
    ASSERT_TRUE(device->WaitForEnd(voice, 10s));
    const double took = static_cast<double>(device->mixedFrames() - before) / device->frequency();
    // The end is seen by polling the device, which mixes on while a busy machine keeps this thread
    // waiting, so the count can run past the end; pitch 1 would take 1.6 s all the same.
    EXPECT_GT(took, 0.7);
    EXPECT_LT(took, 1.2);
}

TEST_F(SdlMixerTest, VolumeZeroIsSilent) {
    ASSERT_TRUE(device);
    OutputTap tap;
    AudioSource* s = Source(Game("engine.ogg"));
    s->loop(true);
    s->mute(true);
    s->Play();
    ASSERT_TRUE(tap.WaitFrames(4096));
    tap.TakePeak();
    ASSERT_TRUE(tap.WaitFrames(4096));
    EXPECT_EQ(tap.TakePeak(), 0.0f);
    s->mute(false);
    ASSERT_TRUE(tap.WaitFrames(8192));
    EXPECT_GT(tap.TakePeak(), 0.1f);
}

TEST_F(SdlMixerTest, OnlyOneDeviceOpensAtATime) {
    ASSERT_TRUE(device);
    std::string error;
    EXPECT_EQ(SdlMixerBackend::Open(&error), nullptr);
    EXPECT_NE(error.find("open already"), std::string::npos);
}

TEST(NoAudioDeviceTest, TheGameRunsSilentWithOneWarning) {
    TestWorld t(RegisterAudioTypes);
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before != nullptr ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::shared_ptr<AudioBackend> backend = OpenAudioDevice();
    if (saved.empty()) ::unsetenv("SDL_AUDIODRIVER"); else ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->audible());
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(t.log().Contains("the game runs silent", LogLevel::Warning));

    AudioSystem::Current().SetBackend(backend);
    AudioClip* clip = AudioClip::Create("beep", 800, 1, 8000);
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->clip(clip);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    t.StepSeconds(0.2f);
    EXPECT_FALSE(s->isPlaying()) << "silent sounds still end on time";
}

}  // namespace
}  // namespace platform::testing
