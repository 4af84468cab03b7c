#pragma once
// A click sound for an interface button: on its first frame it prepares an audio source with
// its clip; a press on the button plays it, or, with no clip set, the game's "click" sound the
// way the toolkit's buttons play theirs. The buttons' click-sound switch (the game's sound
// setting) silences both.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/EventInterfaces.h"

class ButtonSound : public platform::Behaviour, public platform::IPointerDownHandler {
    PLATFORM_OBJECT(ButtonSound, platform::Behaviour)
public:
    platform::Ref<platform::AudioClip> click;
    platform::Ref<platform::AudioSource> source;

    void Start() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
};
