/*
 * Switches one cell between its looks on calls from DailyBonusCtrl. Awake sets the first reward
 * text and prepares a silent audio source; SetToHasGet then applies the collected look at once,
 * while ShowAnimate reaches it through a delayed PlayGetCoins. References to pictures, texts and
 * the animator are checked before use, so a cell may lack some of them.
 */
#include "game/screens/DayItem.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) text->text(value);
}

void Show(Image* image, bool on) {
    if (image != nullptr) image->enabled(on);
}

}  // namespace

void DayItem::Awake() {
    AudioSource* audio = gameObject()->AddComponent<AudioSource>();
    audio->playOnAwake = false;
    audio->loop(false);
    audio->clip(sound.get());
    getCoinsAudio = audio;
    showAnimator = GetComponent<Animator>();
    SetText(money.get(), hideMoney ? "" : RewardText());
}

void DayItem::SetToHasGet() {
    SetText(money.get(), "");
    Show(image.get(), false);
    Show(hasImage.get(), true);
}

void DayItem::ShowAnimate() {
    if (Text* label = day.get()) {
        label->text("TODAY");
        label->color(Color(1, 1, 1, 1));
    }
    Invoke("PlayGetCoins", 1.0f);
}

void DayItem::PlayGetCoins() {
    // The amount is written here even when hideMoney kept it blank until now; with coins at 50 it
    // reads "+50".
    SetText(money.get(), RewardText());
    Show(image.get(), false);
    Show(hasImage.get(), true);
    if (Animator* animator = showAnimator.get()) animator->SetTrigger("GetCoins");
    PlaySound();
}

void DayItem::PlaySound() {
    if (AudioSource* audio = getCoinsAudio.get()) audio->Play();
}
