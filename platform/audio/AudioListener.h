#pragma once
// The ears of the scene, usually on the main camera, and the game's master volume. Sounds play
// flat, so where the listener stands does not change them; the global volume scales every
// source of the world.

#include "platform/runtime/Behaviour.h"

namespace platform {

class AudioListener : public Behaviour {
    PLATFORM_OBJECT(AudioListener, Behaviour)
public:
    // 0..1, for the whole world.
    static float volume();
    static void volume(float value);
};

}  // namespace platform
