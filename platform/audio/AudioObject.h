#pragma once
// One sound or piece of music that the clip manager started: an object under the manager's
// root (kept across scene loads) with the source that plays it. It removes itself once the
// sound has ended or been stopped, so a kept Ref reads as empty from then on.
//
// Each id plays on one source; the secondary source is there for entries that layer a second
// clip, and none of the game's entries does, so it reads as empty.

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {

class AudioObject : public Behaviour {
    PLATFORM_OBJECT(AudioObject, Behaviour)
public:
    const std::string& audioID() const { return m_id; }
    bool isMusic() const { return m_music; }
    AudioSource* primaryAudioSource() const { return m_primary.get(); }
    AudioSource* secondaryAudioSource() const { return m_secondary.get(); }

    // Playing, or waiting for its delayed start (a paused sound is not playing).
    bool IsPlaying() const;
    void Stop();
    void Pause();
    void UnPause();

    void Update() override;

    // Set by the clip manager when it makes the object.
    void Bind(std::string id, bool music, AudioSource* primary);

private:
    std::string m_id;
    Ref<AudioSource> m_primary;
    Ref<AudioSource> m_secondary;
    bool m_music = false;
    bool m_paused = false;
};

}  // namespace platform
