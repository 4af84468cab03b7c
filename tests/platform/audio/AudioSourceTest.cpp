/*
 * Drives AudioSource through play, delay, pause, seek and teardown, and compares what the source
 * reports with what the backend noted. The clips are tones of a chosen length, apart from one real
 * file loaded through scene data. Settings changed on a source or on the listener are expected at
 * the voice at once, whereas delays and the ends of sounds need the world to step. The later tests
 * go through the ways a voice must stop without a call to Stop, up to the end of the world itself.
 */
#include "AudioFixture.h"

#include "platform/audio/AudioListener.h"
#include "platform/base/Application.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Transform.h"

namespace platform::testing {
namespace {

using Kind = AudioEvent::Kind;

TEST_F(AudioTest, ASoundPlaysForItsLengthThenEnds) {
    AudioSource* s = Source(Tone("beep", 0.5f));
    s->Play();
    ASSERT_EQ(audio.StartCount("beep"), 1);
    EXPECT_TRUE(s->isPlaying());
    t.StepSeconds(0.25f);
    // Time moves in frames of 1/60 s, about 0.017, so 0.02 allows for one frame of error.
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    t.StepSeconds(0.3f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f) << "an ended source is back at the start";
    auto ends = audio.EventsOf(Kind::End, "beep");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].time, 0.5, 0.02);
}

TEST_F(AudioTest, ALoopingSoundWrapsAndPlaysUntilStopped) {
    AudioSource* s = Source(Tone("hum", 0.5f));
    s->loop(true);
    s->Play();
    t.StepSeconds(1.2f);
    EXPECT_TRUE(s->isPlaying());
    // 1.2 s into a 0.5 s loop is two full rounds and 0.2 s.
    EXPECT_NEAR(s->time(), 0.2f, 0.02f);
    EXPECT_TRUE(audio.LastOf(audio.Starts("hum")[0].voice)->loop);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // A voice stopped by a call is noted as Stop, one that runs out as End.
    EXPECT_EQ(audio.EventsOf(Kind::Stop, "hum").size(), 1u);
}

TEST_F(AudioTest, ADelayedStartWaitsRealSecondsEvenWhileTheGameIsPaused) {
    AudioSource* s = Source(Tone("horn", 0.5f));
    // Game time stands still at a scale of 0, so the delay can run out only if it is counted in
    // unscaled time.
    t.world().time().timeScale = 0.0f;
    s->PlayDelayed(0.5f);
    EXPECT_TRUE(s->isPlaying()) << "a waiting source counts as playing";
    EXPECT_EQ(audio.StartCount(), 0);
    t.StepSeconds(0.4f);
    EXPECT_EQ(audio.StartCount(), 0);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    t.StepSeconds(0.2f);
    auto starts = audio.Starts("horn");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0].time, 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(AudioTest, VolumeMuteAndTheListenerVolumeReachTheVoice) {
    AudioSource* s = Source(Tone("engine", 2.0f));
    s->volume(0.5f);
    AudioListener::volume(0.5f);
    s->Play();
    VoiceId v = audio.Starts("engine")[0].voice;
    // The source's 0.5 times the listener's 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(audio.LastOf(v)->volume, 0.25f);
    s->mute(true);
    EXPECT_FLOAT_EQ(audio.LastOf(v)->volume, 0.0f);
    s->mute(false);
    AudioListener::volume(1.0f);
    // Muting did not overwrite the source's own volume: with the listener back at 1, the voice
    // returns to 0.5.
    EXPECT_FLOAT_EQ(audio.LastOf(v)->volume, 0.5f);
    s->volume(3.0f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f) << "volume is clamped to 0..1";
}

TEST_F(AudioTest, PitchScalesHowFastTheSoundRuns) {
    AudioSource* s = Source(Tone("star", 1.0f));
    s->pitch(2.0f);
    s->Play();
    EXPECT_FLOAT_EQ(audio.Starts("star")[0].pitch, 2.0f);
    // At pitch 2, 0.55 s of stepping covers 1.1 s of the clip.
    t.StepSeconds(0.55f);
    EXPECT_FALSE(s->isPlaying()) << "a one-second clip at pitch 2 is over in half a second";
    s->pitch(1.2f);
    s->Play();
    EXPECT_FLOAT_EQ(audio.Starts("star")[1].pitch, 1.2f);
}

TEST_F(AudioTest, PauseHoldsTheSoundWhereItIs) {
    AudioSource* s = Source(Tone("tune", 1.0f));
    s->Play();
    t.StepSeconds(0.3f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Two seconds is longer than the whole clip, so a sound that had kept running would be over.
    // The 0.7 s left are played out in the 0.8 s after UnPause.
    t.StepSeconds(2.0f);
    EXPECT_NEAR(s->time(), 0.3f, 0.02f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    t.StepSeconds(0.8f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, TimeSetBeforePlayIsWhereItStartsAndMovesAPlayingSound) {
    AudioSource* s = Source(Tone("music", 4.0f));
    // A time set on a stopped source is kept for the next Play. The second Play below does not
    // reuse it and starts from 0.
    s->time(1.5f);
    s->Play();
    EXPECT_DOUBLE_EQ(audio.Starts("music")[0].position, 1.5);
    s->time(3.0f);
    EXPECT_NEAR(s->time(), 3.0f, 1e-5f);
    s->Play();
    EXPECT_DOUBLE_EQ(audio.Starts("music")[1].position, 0.0) << "Play on a playing source starts it over";
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenTheSourceBecomesEnabled) {
    GameObject* go = GameObject::Create("Camera");
    // The object stays inactive until its source has a clip, since play on awake acts at the
    // moment of enabling and would otherwise find nothing to play.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip(Tone("bgm", 3.0f));
    EXPECT_EQ(audio.StartCount(), 0);
    go->SetActive(true);
    EXPECT_EQ(audio.StartCount("bgm"), 1);
    // Enabling again with playOnAwake off adds no start, so the count stays at 1.
    s->enabled(false);
    s->playOnAwake = false;
    s->enabled(true);
    EXPECT_EQ(audio.StartCount("bgm"), 1);
}

TEST_F(AudioTest, ASourceFromDataPlaysItsSoundFileOnAwake) {
    TempFolder dir;
    // The real sound is copied into the test's folder because the asset path in the JSON is
    // resolved against the data path set below. The prefab is found there too, under Resources.
    dir.Write("Sounds/click.ogg", ReadBytes(GameAssets() + "/Sounds/click.ogg"));
    dir.Write("Resources/Camera.json", std::string(R"({"objects": [{"name": "Camera", "components": [
        {"type": "AudioSource", "fields": {"clip": {"asset": "Sounds/click.ogg"}, "volume": 0.5, "loop": true, "spatialBlend": 1}}
    ]}]})"));
    ApplicationSettings settings;
    settings.dataPath = dir.path();
    Application::Configure(settings);
    GameObject* camera = Instantiate(Resources::Load<GameObject>("Camera"));
    ASSERT_NE(camera, nullptr);
    auto* s = camera->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_EQ(s->clip()->name(), "click");
    EXPECT_FLOAT_EQ(s->spatialBlend(), 1.0f);
    // Instantiate alone starts the sound; no Play call and no step is needed. The volume and loop
    // values from the data must already be set by then.
    auto starts = audio.Starts("click");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FLOAT_EQ(starts[0].volume, 0.5f);
    EXPECT_TRUE(starts[0].loop);
}

TEST_F(AudioTest, ReplacingTheClipStopsTheOldSound) {
    AudioSource* s = Source(Tone("a", 3.0f));
    s->Play();
    s->clip(Tone("b", 3.0f));
    // The new clip is not started by itself; the source is simply stopped.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(audio.IsPlaying("a"));
}

TEST_F(AudioTest, PlayingADisabledSourceWarnsAndPlaysNothing) {
    AudioSource* s = Source(Tone("a", 1.0f));
    s->enabled(false);
    s->Play();
    EXPECT_EQ(audio.StartCount(), 0);
    EXPECT_TRUE(t.log().Contains("Can not play a disabled audio source", LogLevel::Warning));
}

// The action gets the source and not its object, so one case can destroy the component alone and
// another can reach up to the parent.
struct StopCase {
    const char* name;
    void (*act)(AudioSource* s);
    bool endOfFrame;  // the destroy waits for the end of the frame
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class SourceStopsWithItsObject : public AudioTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SourceStopsWithItsObject, AndItsSoundStops) {
    // The source sits on a child of Truck so that the parent cases have something to act on. It
    // loops, so it can't run out and the Stop event has to come from the action.
    GameObject* parent = GameObject::Create("Truck");
    AudioSource* s = Source(Tone("engine", 5.0f), "Engine");
    s->transform()->SetParent(parent->transform());
    s->loop(true);
    s->Play();
    GetParam().act(s);
    if (GetParam().endOfFrame) {
        EXPECT_TRUE(audio.IsPlaying("engine")) << "a deferred destroy keeps the sound until the frame ends";
        t.Step();
    }
    EXPECT_FALSE(audio.IsPlaying("engine"));
    EXPECT_EQ(audio.EventsOf(Kind::Stop, "engine").size(), 1u);
    // The audio system must also let go of the source. That holds for the disabled and deactivated
    // cases too, where the source still exists.
    t.StepSeconds(0.1f);
    EXPECT_EQ(AudioSystem::Current().trackedCount(), 0u);
}

// Object::Destroy is the one call here that waits for the end of the frame; the other cases must
// silence the voice before they return.
INSTANTIATE_TEST_SUITE_P(
    Ways, SourceStopsWithItsObject,
    ::testing::Values(StopCase{"Destroyed", [](AudioSource* s) { Object::Destroy(s->gameObject()); }, true},
                      StopCase{"DestroyedNow", [](AudioSource* s) { Object::DestroyImmediate(s->gameObject()); }, false},
                      StopCase{"ParentDestroyed", [](AudioSource* s) { Object::DestroyImmediate(s->transform()->parent()->gameObject()); }, false},
                      StopCase{"SourceDestroyed", [](AudioSource* s) { Object::DestroyImmediate(s); }, false},
                      StopCase{"Deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); }, false},
                      StopCase{"ParentDeactivated", [](AudioSource* s) { s->transform()->parent()->gameObject()->SetActive(false); }, false},
                      StopCase{"Disabled", [](AudioSource* s) { s->enabled(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, AWorldThatEndsStopsItsSounds) {
    auto backend = std::make_shared<RecordingAudioBackend>();
    // The default must be set before the world is made for the world to use it. The test keeps its
    // own shared_ptr, so the record can still be read after the world is gone.
    AudioSystem::SetDefaultBackend(backend);
    {
        TestWorld other(RegisterAudioTypes);
        Source(Tone("left", 5.0f))->Play();
        EXPECT_TRUE(backend->IsPlaying("left"));
    }
    // Without this reset, worlds made by later tests would go on using this backend.
    AudioSystem::SetDefaultBackend(nullptr);
    EXPECT_TRUE(backend->Playing().empty());
}

}  // namespace
}  // namespace platform::testing
