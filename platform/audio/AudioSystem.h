#pragma once
// The sound of one world: the backend that plays it, the listener's global volume, and the
// sources that are playing or waiting for a delayed start. Made on first use.
//
// Sound runs on real time: delays count unscaled seconds and a time scale of 0 (a pause
// screen) leaves the music playing. Once a frame, at its end, the system starts sources whose
// delay is over, gives the backend the frame's real time and notes the sources whose sound
// has ended.
//
// The backend is taken from SetDefaultBackend when the world is made (the app opens the audio
// device there); without one the world plays silently on a NullAudioBackend. Tests install a
// recording backend (platform/testing/RecordingAudioBackend.h).

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace platform {

class AudioSource;

class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    static AudioSystem& Current() { return World::Current().System<AudioSystem>(); }

    AudioBackend& backend() { return *m_backend; }
    // Replaces the backend; whatever played on the old one stops.
    void SetBackend(std::shared_ptr<AudioBackend> backend);

    // The backend every new world starts with (null: a silent one of its own).
    static void SetDefaultBackend(std::shared_ptr<AudioBackend> backend);
    static std::shared_ptr<AudioBackend> DefaultBackend();

    float listenerVolume() const { return m_listenerVolume; }
    void listenerVolume(float value);

    // Seconds of real time the world has run (what delayed starts are measured on).
    double now() const { return m_world.time().unscaledTime; }

    // Sources report here while they play or wait for their start.
    void Track(AudioSource* source);
    void Untrack(AudioSource* source);
    std::size_t trackedCount() const { return m_tracked.size(); }

private:
    void Tick();
    World& m_world;
    World::HookId m_hook = 0;
    std::shared_ptr<AudioBackend> m_backend;
    float m_listenerVolume = 1.0f;
    std::vector<Ref<AudioSource>> m_tracked;
};

}  // namespace platform
