#pragma once
// The first-generation win menu. The time left grades the level (GameData::Grade): the stars
// of the grade pop in one by one, 0.8 s apart, each with the star sound a little higher; then
// the next-level, retry, start-screen and chooser buttons appear with the win jingle. The grade
// is kept when it beats the one stored for the level. Stars and buttons are hidden by scale
// (0, 0, 1) until they appear.

#include "game/classic/ClickHandlers.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class AudioSource;
class ClickableItem;
}  // namespace platform

class GameWinMenu : public platform::Behaviour {
    PLATFORM_OBJECT(GameWinMenu, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> s1;
    platform::Ref<platform::GameObject> s2;
    platform::Ref<platform::GameObject> s3;
    platform::Ref<platform::ClickableItem> nextButton;
    // The start screen.
    platform::Ref<platform::ClickableItem> backButton;
    platform::Ref<platform::ClickableItem> resetButton;
    platform::Ref<platform::ClickableItem> chooseButton;
    // Seconds before the buttons appear: 0.8 x grade.
    float showtime = 0.0f;
    platform::Ref<platform::AudioSource> starSound;
    platform::Ref<platform::AudioSource> winSound;

    void ShowButton();
    void Play1();
    void Play2();
    void Play3();
    void SaveGrade();
    void OnReset();
    void OnNextLevel();
    void LoadChooseLevel();
    void LoadStartSuiface();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void PlayStar(float pitch);
    ClickHandlers m_enabledClicks;
    ClickHandlers m_startClicks;
};
