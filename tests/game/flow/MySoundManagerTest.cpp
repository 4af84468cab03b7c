// Music and sounds by id, gated by the run state's switches, heard through the recording backend.

#include <functional>
#include <string>

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "platform/audio/AudioClipManager.h"
#include "platform/audio/AudioObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/RecordingAudioBackend.h"

using namespace platform;
using game_testing::GameTest;
using platform::testing::RecordingAudioBackend;

namespace {

// Members are set up in the order they are declared, so both managers exist before the recording
// backend is installed. It is still in place before a test plays anything.
class Sounds : public GameTest {
protected:
    Sounds() : audio(RecordingAudioBackend::Install()) {}
    MyGameManager* gm = MyGameManager::GetInstance();
    MySoundManager* sound = MySoundManager::GetInstance();
    RecordingAudioBackend& audio;
};

// In each case the two switches are opposite, so a sound that heeded the wrong one would be
// caught.
struct GateCase {
    const char* name;
    bool bgmOn;
    bool soundOn;
    std::function<void(MySoundManager&)> play;
    const char* id;
    bool heard;
};

class SoundGate : public Sounds, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SoundGate, PlaysOnlyWhileItsSwitchIsOn) {
    const GateCase& c = GetParam();
    gm->IsBgmOn = c.bgmOn;
    gm->IsSoundOn = c.soundOn;
    c.play(*sound);
    // Starts are read from the backend after a frame has run, not straight after the call.
    t.Step();
    EXPECT_EQ(audio.StartCount(c.id), c.heard ? 1 : 0);
    // Without an id the count covers all sounds, so this also catches a wrong clip being started.
    EXPECT_EQ(audio.StartCount(), c.heard ? 1 : 0) << "nothing else plays";
}

using BT = MySoundManager::BgmType;
INSTANTIATE_TEST_SUITE_P(
    Switches, SoundGate,
    ::testing::Values(
        GateCase{"GameMusicOn", true, false, [](MySoundManager& s) { s.PlayBgm(BT::GameBgm); }, "gameBgm", true},
        GateCase{"GameMusicOff", false, true, [](MySoundManager& s) { s.PlayBgm(BT::GameBgm); }, "gameBgm", false},
        GateCase{"MenuMusicOn", true, false, [](MySoundManager& s) { s.PlayBgm(BT::MainmenuBgm); }, "mainmenuBgm", true},
        GateCase{"MenuMusicOffPartWay", false, true, [](MySoundManager& s) { s.PlayBgm(BT::MainmenuBgm, 3.0f); }, "mainmenuBgm", false},
        GateCase{"SoundOn", false, true, [](MySoundManager& s) { s.PlaySound("win"); }, "win", true},
        GateCase{"SoundOff", true, false, [](MySoundManager& s) { s.PlaySound("lose"); }, "lose", false},
        GateCase{"DelayedSoundOff", true, false, [](MySoundManager& s) { s.PlaySound("carHit", 0.2f); }, "carHit", false}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(Sounds, StopBgmStopsTheMusicWhateverTheSwitch) {
    sound->PlayBgm(BT::GameBgm);
    t.Step();
    ASSERT_TRUE(audio.IsPlaying("gameBgm"));
    // The switch goes off while the music plays, which shows that StopBgm() is not held back by
    // the switch that gates PlayBgm().
    gm->IsBgmOn = false;
    sound->StopBgm();
    t.Step();
    EXPECT_FALSE(audio.IsPlaying("gameBgm"));
}

TEST_F(Sounds, MenuMusicStartsPartWayTheGameMusicFromItsStart) {
    sound->PlayBgm(BT::MainmenuBgm, 3.0f);
    t.Step();
    auto menu = audio.Starts("mainmenuBgm");
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_NEAR(menu[0].position, 3.0, 1e-3);
    // The same 3.0 is passed for the game music, but it is ignored and the piece starts at 0. The
    // menu music is not stopped first, so PlayBgm() itself must end it.
    sound->PlayBgm(BT::GameBgm, 3.0f);
    t.Step();
    auto game = audio.Starts("gameBgm");
    ASSERT_EQ(game.size(), 1u);
    EXPECT_NEAR(game[0].position, 0.0, 1e-3);
    EXPECT_FALSE(audio.IsPlaying("mainmenuBgm")) << "one piece of music at a time";
}

TEST_F(Sounds, ADelayedSoundWaitsItsDelay) {
    sound->PlaySound("huanDang", 0.5f);
    // Silent at 0.3 s and heard by 0.7 s, the two checks lie on either side of the 0.5 s delay.
    t.StepSeconds(0.3f);
    EXPECT_EQ(audio.StartCount("huanDang"), 0);
    t.StepSeconds(0.4f);
    EXPECT_EQ(audio.StartCount("huanDang"), 1);
}

TEST_F(Sounds, EverySoundPlaysFlat) {
    AudioObject* played = AudioClipManager::Play("win");
    ASSERT_NE(played, nullptr);
    // A blend of 1 is fully three-dimensional and 0 is flat. Setting it to 1 first makes sure that
    // the 0 read below comes from Check2DSound() and was not there already.
    played->primaryAudioSource()->spatialBlend(1.0f);
    sound->Check2DSound(played);
    EXPECT_EQ(played->primaryAudioSource()->spatialBlend(), 0.0f);
    sound->Check2DSound(nullptr);  // nothing played: nothing to flatten
}

}  // namespace
