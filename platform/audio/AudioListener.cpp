/*
 * Forwards the master volume to the current world's AudioSystem, so no listener instance stores
 * it.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

float AudioListener::volume() { return AudioSystem::Current().listenerVolume(); }
void AudioListener::volume(float value) { AudioSystem::Current().listenerVolume(value); }

}  // namespace platform
