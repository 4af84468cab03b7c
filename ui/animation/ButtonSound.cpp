/*
 * Adds an audio source at start and, on a press while click sounds are enabled, plays it or falls
 * back to the shared click.
 */
#include "ui/animation/ButtonSound.h"

#include "platform/runtime/GameObject.h"
#include "platform/sprite2d/ClickSounds.h"

using namespace platform;

void ButtonSound::Start() {
    AudioSource* s = gameObject()->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip(click.get());
    s->loop(false);
    source = s;
}

void ButtonSound::OnPointerDown(PointerEventData&) {
    if (!ClickSounds::enabled()) return;
    AudioSource* s = source.get();
    // A press that arrives before Start has set the source also takes the shared sound.
    if (s != nullptr && s->clip() != nullptr)
        s->Play();
    else
        ClickSounds::Play("click");
}
