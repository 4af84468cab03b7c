/*
 * Checks which sound a ButtonSound plays when its button is pressed, using an audio backend that
 * records starts instead of real output. A test sets the clip or the switch first, steps one frame
 * so the component can prepare, then clicks the screen centre and counts the starts by clip name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/sprite2d/ClickSounds.h"
#include "platform/testing/RecordingAudioBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/PiecesFixture.h"
#include "ui/animation/ButtonSound.h"

using namespace platform;

namespace pieces_test {
namespace {

class ButtonSoundTest : public PiecesFixture {
protected:
    platform::testing::RecordingAudioBackend* audio = nullptr;
    RectTransform* button = nullptr;
    ButtonSound* sound = nullptr;

    void SetUp() override {
        PiecesFixture::SetUp();
        audio = &platform::testing::RecordingAudioBackend::Install();
        // Covers 300 to 500 by 260 to 340 on the 800 x 600 screen, so a click at (400, 300) hits
        // it.
        button = Element("Play", nullptr, {0, 0}, {200, 80});
        Add<Image>(button);
        Add<Button>(button);
        sound = Add<ButtonSound>(button);
    }
    // The click sound switch is static and would stay off for later tests.
    void TearDown() override { ClickSounds::ResetStatics(); }
    static AudioClip* Tick() {
        // 800 samples at 8000 a second: a mono clip of 0.1 s.
        AudioClip* clip = AudioClip::Create("tick", 800, 1, 8000);
        clip->SetData(std::vector<float>(800, 0.25f), 0);
        return clip;
    }
};

TEST_F(ButtonSoundTest, APressPlaysThePreparedClip) {
    sound->click = Tick();
    t.Step();
    ASSERT_TRUE(sound->source);
    EXPECT_FALSE(sound->source->loop());
    EXPECT_EQ(audio->StartCount(), 0) << "prepared, not played, on its first frame";
    Click({400, 300});
    EXPECT_EQ(audio->StartCount("tick"), 1);
}

TEST_F(ButtonSoundTest, WithoutAClipThePressPlaysTheGamesClickSound) {
    t.Step();
    Click({400, 300});
    EXPECT_EQ(audio->StartCount("click"), 1);
}

TEST_F(ButtonSoundTest, TheClickSoundSwitchSilencesIt) {
    sound->click = Tick();
    // Turned off while a clip is set, so the switch must silence the button's own clip as well.
    ClickSounds::enabled(false);
    t.Step();
    Click({400, 300});
    EXPECT_EQ(audio->StartCount(), 0);
}

}  // namespace
}  // namespace pieces_test
