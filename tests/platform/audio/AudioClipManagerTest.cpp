/*
 * Plays sounds and music by table id through the static AudioClipManager, then checks the returned
 * AudioObject, the voices the recording backend noted and the log. The fixture writes WAV files
 * and a JSON table into a folder of its own, points the data path there and installs the parsed
 * table before a test body runs. Tests step the world to move time on, so clip lengths and delays
 * are compared with stepped seconds. Plain sounds may overlap, while music has one slot that a new
 * track takes over.
 */
#include "AudioFixture.h"

#include "platform/audio/AudioClipManager.h"
#include "platform/audio/AudioObject.h"
#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

namespace platform::testing {
namespace {

using Kind = AudioEvent::Kind;

// A sound folder of WAV files (8 kHz ramps) and a table over them.
class ClipManagerTest : public AudioTest {
protected:
    // The order matters: the files are written before the table is read back, and the data path is
    // set before a clip path has to be resolved against it. UseTable hands over the parsed table
    // directly, so its file name here is free.
    ClipManagerTest() {
        dir.Write("Sounds/hit.wav", WavBytes(4000));        // 0.5 s
        dir.Write("Sounds/star.wav", WavBytes(2400));       // 0.3 s
        dir.Write("Sounds/menu.wav", WavBytes(16000));      // 2 s
        dir.Write("Sounds/game.wav", WavBytes(24000));      // 3 s
        // Sounds/missing.wav is listed but not written, which gives the load-failure test an id
        // that is known and has no file.
        dir.Write("Sounds/table.json", std::string(R"({"sounds": [
            {"id": "carHit", "clip": "Sounds/hit.wav", "volume": 0.8},
            {"id": "showStar", "clip": "Sounds/star.wav"},
            {"id": "mainmenuBgm", "clip": "Sounds/menu.wav", "volume": 0.5, "music": true},
            {"id": "gameBgm", "clip": "Sounds/game.wav", "music": true},
            {"id": "gone", "clip": "Sounds/missing.wav"}
        ]})"));
        ApplicationSettings s;
        s.dataPath = dir.path();
        Application::Configure(s);
        std::vector<std::string> errors;
        AudioClipManager::UseTable(*SoundTable::Parse(*Files::ReadAllText(dir.path() + "/Sounds/table.json"), "table.json", errors));
    }
    TempFolder dir;
};

TEST_F(ClipManagerTest, ASoundPlaysAtItsTableVolumeAndGoesWhenItEnds) {
    AudioObject* hit = AudioClipManager::Play("carHit", 0.5f);
    ASSERT_NE(hit, nullptr);
    // The Ref turns empty when its object is destroyed, so it can still be asked after the sound
    // has ended; the raw pointer must not be used by then.
    Ref<AudioObject> kept = hit;
    EXPECT_EQ(hit->audioID(), "carHit");
    ASSERT_NE(hit->primaryAudioSource(), nullptr);
    EXPECT_EQ(hit->secondaryAudioSource(), nullptr);
    auto starts = audio.Starts("hit");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FLOAT_EQ(starts[0].volume, 0.4f) << "the table's 0.8 times the caller's 0.5";
    EXPECT_FALSE(starts[0].loop);
    // 4000 frames at 8000 Hz last 0.5 s, so 0.6 s is past the end.
    t.StepSeconds(0.6f);
    EXPECT_FALSE(kept) << "the object removes itself once the sound is over";
    EXPECT_EQ(audio.EventsOf(Kind::End, "hit").size(), 1u);
}

TEST_F(ClipManagerTest, ADelayedSoundStartsLate) {
    AudioObject* star = AudioClipManager::Play("showStar", 1.0f, 0.5f);
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->IsPlaying());
    // The two steps of 0.3 s lie on either side of the 0.5 s delay: nothing has started at 0.3 s,
    // one start is on record at 0.6 s.
    t.StepSeconds(0.3f);
    EXPECT_EQ(audio.StartCount("star"), 0);
    t.StepSeconds(0.3f);
    auto starts = audio.Starts("star");
    ASSERT_EQ(starts.size(), 1u);
    // A start falls on a frame, so it may miss the asked time by up to one frame of 1/60 s; 1e-6
    // is for rounding.
    EXPECT_NEAR(starts[0].time, 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(ClipManagerTest, SoundsOfOneIdOverlap) {
    AudioClipManager::Play("carHit");
    t.StepSeconds(0.1f);
    AudioClipManager::Play("carHit");
    // After 0.1 s the first 0.5 s clip is still sounding, so the second Play must add a voice and
    // not replace one.
    EXPECT_EQ(audio.Playing(), (std::vector<std::string>{"hit", "hit"}));
}

TEST_F(ClipManagerTest, MusicReplacesMusicAndLoops) {
    AudioObject* menu = AudioClipManager::PlayMusic("mainmenuBgm");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isMusic());
    EXPECT_FLOAT_EQ(audio.Starts("menu")[0].volume, 0.5f);
    EXPECT_TRUE(audio.Starts("menu")[0].loop);
    // 2.5 s outlasts the 2 s clip, so it can still be playing only by looping.
    t.StepSeconds(2.5f);
    EXPECT_TRUE(audio.IsPlaying("menu")) << "music loops";
    Ref<AudioObject> old = menu;
    AudioObject* game = AudioClipManager::PlayMusic("gameBgm");
    // The old track must be silent right after the call, without a step. Its object has until the
    // next step to go.
    EXPECT_EQ(audio.Playing(), std::vector<std::string>{"game"});
    EXPECT_EQ(AudioClipManager::currentMusic(), game);
    t.Step();
    EXPECT_FALSE(old);
}

TEST_F(ClipManagerTest, AskingForTheMusicThatPlaysKeepsItGoing) {
    AudioClipManager::PlayMusic("mainmenuBgm");
    t.StepSeconds(0.5f);
    AudioObject* again = AudioClipManager::PlayMusic("mainmenuBgm", 0.4f);
    // The same id without a start offset makes no new voice, but the new volume does reach the
    // running one: 0.5 from the table times 0.4 gives 0.2.
    EXPECT_EQ(audio.StartCount("menu"), 1);
    EXPECT_EQ(AudioClipManager::currentMusic(), again);
    EXPECT_FLOAT_EQ(audio.LastOf(audio.Starts("menu")[0].voice)->volume, 0.2f);
    // The third argument is the delay and the fourth the start offset, both in seconds.
    AudioClipManager::PlayMusic("mainmenuBgm", 1.0f, 0.0f, 1.25f);
    auto starts = audio.Starts("menu");
    ASSERT_EQ(starts.size(), 2u) << "a start offset restarts it there";
    EXPECT_DOUBLE_EQ(starts[1].position, 1.25);
}

TEST_F(ClipManagerTest, MusicWithADelayStartsLateAndStopMusicStopsIt) {
    AudioClipManager::PlayMusic("gameBgm", 1.0f, 1.0f, 0.5f);
    t.StepSeconds(0.9f);
    EXPECT_EQ(audio.StartCount(), 0);
    t.StepSeconds(0.2f);
    ASSERT_EQ(audio.StartCount("game"), 1);
    EXPECT_DOUBLE_EQ(audio.Starts("game")[0].position, 0.5);
    // StopMusic works at once and returns whether there was music to stop, so the second call
    // gives false.
    EXPECT_TRUE(AudioClipManager::StopMusic());
    EXPECT_TRUE(audio.Playing().empty());
    EXPECT_EQ(AudioClipManager::currentMusic(), nullptr);
    EXPECT_FALSE(AudioClipManager::StopMusic()) << "nothing left to stop";
}

TEST_F(ClipManagerTest, StoppingMusicLeavesTheSounds) {
    AudioClipManager::PlayMusic("gameBgm");
    AudioClipManager::Play("carHit");
    AudioClipManager::StopMusic();
    EXPECT_EQ(audio.Playing(), std::vector<std::string>{"hit"});
}

// The warning is given once per id and not per call: two Play calls and one PlayMusic call for
// "horn" leave a single entry.
TEST_F(ClipManagerTest, AnUnknownIdWarnsOnceAndPlaysNothing) {
    EXPECT_EQ(AudioClipManager::Play("horn"), nullptr);
    EXPECT_EQ(AudioClipManager::Play("horn"), nullptr);
    EXPECT_EQ(AudioClipManager::PlayMusic("horn"), nullptr);
    EXPECT_EQ(audio.StartCount(), 0);
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(t.log().Contains("\"horn\"", LogLevel::Warning));
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u);
}

// Here the id is in the table and it is the file that fails, so the log gets an error, not the
// warning an unknown id gets. The second try fails silently.
TEST_F(ClipManagerTest, AClipThatCannotLoadIsReportedOnceWithItsFileAndId) {
    EXPECT_EQ(AudioClipManager::Play("gone"), nullptr);
    EXPECT_EQ(AudioClipManager::Play("gone"), nullptr);
    EXPECT_EQ(t.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(t.log().Contains("\"gone\"", LogLevel::Error));
    EXPECT_TRUE(t.log().Contains("missing.wav", LogLevel::Error));
    EXPECT_EQ(AudioClipManager::Play("carHit") != nullptr, true) << "the game goes on";
}

TEST_F(ClipManagerTest, SoundsAndMusicCarryOnAcrossASceneLoad) {
    // The new scene's builder adds no objects, so what plays after the load was started before it.
    SceneManager::RegisterScene("Next", [](Scene&) { return true; });
    AudioClipManager::PlayMusic("gameBgm");
    AudioClipManager::Play("carHit");
    SceneManager::LoadScene("Next");
    t.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(audio.Playing(), (std::vector<std::string>{"game", "hit"}));
}

TEST_F(ClipManagerTest, AMissingTableIsOneErrorAndEveryIdPlaysNothing) {
    // This world has no table installed, so the first Play makes the manager look for its own one
    // under a data path that does not exist. That failure is logged once, however many ids are
    // asked for afterwards.
    TestWorld fresh(RegisterAudioTypes);
    ApplicationSettings s;
    s.dataPath = dir.path() + "/nowhere";
    Application::Configure(s);
    EXPECT_EQ(AudioClipManager::Play("carHit"), nullptr);
    EXPECT_EQ(AudioClipManager::Play("win"), nullptr);
    EXPECT_EQ(fresh.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(fresh.log().Contains("Sounds/SoundTable.json", LogLevel::Error));
}

}  // namespace
}  // namespace platform::testing
