#pragma once
// What plays sound: one small interface between the engine's audio sources (data and rules)
// and a mixer. The device backend mixes through SDL2_mixer (platform/backend); the null
// backend keeps time without a device; tests record what was asked of it.
//
// Every call comes from the main thread. A voice is one playing sound; its id stays unique for
// the life of the backend, and calls with an id that has ended are ignored.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioData.h"

namespace platform {

using VoiceId = std::uint64_t;  // 0: no voice

struct VoiceSettings {
    float volume = 1.0f;     // 0..1, everything (source, mute, listener) folded in
    float pitch = 1.0f;      // playback rate; 1 plays as recorded
    bool loop = false;
    double startTime = 0.0;  // seconds into the sound
    std::string name;        // what a log or a recording shows (the clip's name)
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False for backends that only keep time (no device).
    virtual bool audible() const = 0;

    // Starts a sound; 0 when it cannot play (no free channel, data the mixer refuses).
    virtual VoiceId Play(const AudioClipDataPtr& data, const VoiceSettings& settings) = 0;
    // Starts a stream made by code (a video's sound). It never ends by itself unless the
    // stream says so.
    virtual VoiceId PlayStream(std::shared_ptr<PcmStream> stream, const VoiceSettings& settings) = 0;

    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void Seek(VoiceId voice, double seconds) = 0;

    // Seconds into the sound (wrapped for loops).
    virtual double Position(VoiceId voice) const = 0;
    // True from Play until the voice ends or is stopped (paused voices count as playing).
    virtual bool IsPlaying(VoiceId voice) const = 0;

    // Once a frame, with the real time since the last call.
    virtual void Update(double realDelta) = 0;
};

}  // namespace platform
