#pragma once

namespace platform {
// Registers the audio types and enums, and the loaders that make sound files referred to from
// data (.ogg, .wav) into clips.
void RegisterAudioTypes();
}  // namespace platform
