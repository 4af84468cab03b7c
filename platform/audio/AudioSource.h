#pragma once
// A sound on a scene object: a clip played at a volume and pitch, once or looping, now or
// after a delay. The source holds the rules (what plays, how loud, when it ends); the world's
// audio backend makes the noise.
//
// - Play starts the clip from `time` (0 unless set while stopped) and restarts a source that
//   is already playing. PlayDelayed waits that many seconds of real time first; the source
//   counts as playing from the call on, its time staying 0 until the sound starts.
// - Pause holds the sound where it is (isPlaying reads false), UnPause goes on from there.
// - A source stops when it is disabled, its object is deactivated or destroyed, or its clip is
//   replaced. With playOnAwake it plays its clip each time it becomes enabled.
// - spatialBlend is kept for the scenes that set it; every sound plays flat, without fall-off
//   with distance to the listener.

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {

class AudioClip;

class AudioSource : public Behaviour {
    PLATFORM_OBJECT(AudioSource, Behaviour)
public:
    AudioSource() = default;
    ~AudioSource() override;

    bool playOnAwake = true;

    AudioClip* clip() const;
    void clip(AudioClip* value);
    float volume() const { return m_volume; }
    void volume(float value);  // clamped to 0..1
    float pitch() const { return m_pitch; }
    void pitch(float value);   // clamped to 0..3
    bool loop() const { return m_loop; }
    void loop(bool value);
    bool mute() const { return m_mute; }
    void mute(bool value);
    float spatialBlend() const { return m_spatialBlend; }
    void spatialBlend(float value) { m_spatialBlend = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value; }

    bool isPlaying() const;
    // Seconds into the clip; writing moves a playing sound there, or sets where Play starts.
    float time() const;
    void time(float seconds);

    void Play();
    void PlayDelayed(float delay);
    void Stop();
    void Pause();
    void UnPause();

    // Plays samples made by code instead of the clip (the video player's sound tracks). The
    // source's volume, mute and pitch apply; `rate` multiplies the pitch (playback speed).
    void PlayStream(std::shared_ptr<PcmStream> stream, float rate = 1.0f);
    void streamRate(float rate);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    void Begin(float delay);
    void StartVoice();
    void Ended();
    float EffectiveVolume() const;
    float EffectivePitch() const;
    void Release();

    Ref<AudioClip> m_clip;
    std::shared_ptr<PcmStream> m_stream;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_rate = 1.0f;
    float m_spatialBlend = 0.0f;
    float m_startTime = 0.0f;
    double m_startAt = 0.0;   // real time a delayed start is due
    VoiceId m_voice = 0;
    bool m_loop = false;
    bool m_mute = false;
    bool m_scheduled = false;
    bool m_paused = false;
    bool m_tracked = false;
};

}  // namespace platform
