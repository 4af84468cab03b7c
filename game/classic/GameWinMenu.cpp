/*
 * Runs the win sequence from the grade read in Start: timers and delayed tweens all count from
 * that moment, bring in each earned star with its note and at last the buttons. The notes are
 * called through method names given to the timers, the stars through tweens, and the two stay
 * together because they share the same delay.
 */
#include "game/classic/GameWinMenu.h"

#include <string>

#include "game/classic/LevelButtonControl.h"
#include "game/classic/MenuPanels.h"
#include "game/flow/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/KeyValueStore.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

namespace {
constexpr float kStarInterval = 0.8f;
constexpr float kPopSeconds = 0.2f;

GameObject* ObjectOf(const Ref<ClickableItem>& button) { return button ? button->gameObject() : nullptr; }
}  // namespace

void GameWinMenu::OnEnable() {
    m_enabledClicks.Add(this, chooseButton, [] { GameData::LoadChooseLevel(); });
    m_enabledClicks.Add(this, backButton, [] { GameData::LoadStartSurface(); });
}

void GameWinMenu::OnDisable() { m_enabledClicks.RemoveAll(); }

void GameWinMenu::Start() {
    // Start runs once, so these two listeners last over a disable, while OnEnable attaches its
    // pair anew each time.
    m_startClicks.Add(this, resetButton, [this] { OnReset(); });
    m_startClicks.Add(this, nextButton, [this] { OnNextLevel(); });
    GameObject* stars[3] = {s1.get(), s2.get(), s3.get()};
    for (GameObject* star : stars) classic::HidePanel(star);
    for (const Ref<ClickableItem>* b : {&nextButton, &backButton, &resetButton, &chooseButton}) classic::HidePanel(ObjectOf(*b));

    const int grade = GameData::Grade();
    const char* plays[3] = {"Play1", "Play2", "Play3"};
    // Grade 2 gives stars at 0.8 s and 1.6 s and the buttons at 1.6 s, together with the second
    // star; grade 0 skips the loop and asks for the buttons with a time of 0. The grade must not
    // exceed 3, the size of both arrays.
    for (int k = 1; k <= grade; ++k) {
        const float delay = kStarInterval * static_cast<float>(k);
        classic::PopIn(stars[k - 1], kPopSeconds, delay);
        named::Timer(gameObject(), named::Hash{{"time", delay}, {"oncomplete", plays[k - 1]}});
    }
    showtime = kStarInterval * static_cast<float>(grade);
    named::Timer(gameObject(), named::Hash{{"time", showtime}, {"oncomplete", "ShowButton"}});
    // Saved at once and not after the stars, so leaving the menu early keeps the grade.
    SaveGrade();
}

void GameWinMenu::SaveGrade() {
    const int grade = GameData::Grade();
    const std::string key = LevelButtonControl::GradeKey(GameData::currentLevel);
    // The default of -1 lets even grade 0 be stored the first time; a stored 2 is kept against a
    // new 2 or 1.
    if (PlayerPrefs::GetInt(key, -1) < grade) PlayerPrefs::SetInt(key, grade);
}

void GameWinMenu::PlayStar(float pitch) {
    if (!GameData::isOnSound) return;
    AudioSource* sound = starSound.get();
    if (sound == nullptr) return;
    sound->pitch(pitch);
    sound->volume(GameData::soundValue);
    // Stopping first lets the note start over if the previous star's is still sounding.
    sound->Stop();
    sound->Play();
}

void GameWinMenu::Play1() { PlayStar(1.0f); }
void GameWinMenu::Play2() { PlayStar(1.2f); }
void GameWinMenu::Play3() { PlayStar(1.6f); }

void GameWinMenu::ShowButton() {
    for (const Ref<ClickableItem>* b : {&nextButton, &resetButton, &backButton, &chooseButton}) classic::PopIn(ObjectOf(*b), kPopSeconds);
    if (GameData::isOnBgm)
        if (AudioSource* jingle = winSound.get()) {
            jingle->volume(GameData::bgmValue);
            jingle->Play();
        }
}

void GameWinMenu::OnNextLevel() {
    GameData::currentLevel += 1;
    // Past the last level the chooser opens; the wait below then ends with this scene.
    if (GameData::currentLevel > GameData::totalLevel) SceneManager::LoadScene("ChooseLevel");
    GameData::InstantiateLoading();
    GameData::Reset();
    StartCoroutine(GameData::WaitAndLoadLevel(1.2f));
}

void GameWinMenu::OnReset() { classic::RetryLevel(); }

void GameWinMenu::LoadChooseLevel() { SceneManager::LoadScene("ChooseLevel"); }
void GameWinMenu::LoadStartSuiface() { SceneManager::LoadScene("StartSurface"); }
