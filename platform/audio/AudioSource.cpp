/*
 * Turns play, pause and stop requests on a scene object into voices of the current world's audio
 * backend. A source is idle, scheduled (m_scheduled set, no voice yet) or holding a voice (m_voice
 * not 0), which may be paused. Play and PlayStream track the source and call StartVoice at once,
 * while a delayed start waits for AudioSystem's Tick to call it. A sound finishes through Stop or
 * through Tick calling Ended, which drops the stream and leaves the system's list. Volume, pitch,
 * loop and mute are stored and also sent to a live voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"

namespace platform {

AudioSource::~AudioSource() = default;

AudioClip* AudioSource::clip() const { return m_clip.get(); }

void AudioSource::clip(AudioClip* value) {
    // Setting the clip it already has must not cut off the running sound.
    if (m_clip.get() == value) return;
    if (m_voice != 0 || m_scheduled) Stop();
    m_clip = value;
}

void AudioSource::volume(float value) {
    m_volume = std::clamp(value, 0.0f, 1.0f);
    if (m_voice != 0) AudioSystem::Current().backend().SetVolume(m_voice, EffectiveVolume());
}

void AudioSource::pitch(float value) {
    m_pitch = std::clamp(value, 0.0f, 3.0f);
    if (m_voice != 0) AudioSystem::Current().backend().SetPitch(m_voice, EffectivePitch());
}

void AudioSource::streamRate(float rate) {
    // Only the lower end is limited, so a pitch of 3 at rate 2 reaches the backend as 6.
    m_rate = std::max(rate, 0.0f);
    if (m_voice != 0) AudioSystem::Current().backend().SetPitch(m_voice, EffectivePitch());
}

void AudioSource::loop(bool value) {
    m_loop = value;
    if (m_voice != 0) AudioSystem::Current().backend().SetLoop(m_voice, value);
}

void AudioSource::mute(bool value) {
    m_mute = value;
    if (m_voice != 0) AudioSystem::Current().backend().SetVolume(m_voice, EffectiveVolume());
}

// Muting leaves m_volume alone, so unmuting restores it. A source at 0.5 under a listener volume
// of 0.4 plays at 0.2.
float AudioSource::EffectiveVolume() const { return m_mute ? 0.0f : m_volume * AudioSystem::Current().listenerVolume(); }
// A pitch of 0 would freeze the sound for ever; the backends get a crawl instead.
float AudioSource::EffectivePitch() const { return std::max(m_pitch * m_rate, 0.01f); }

bool AudioSource::isPlaying() const { return m_scheduled || (m_voice != 0 && !m_paused); }

float AudioSource::time() const {
    if (m_voice != 0) return static_cast<float>(AudioSystem::Current().backend().Position(m_voice));
    return m_scheduled ? 0.0f : m_startTime;
}

void AudioSource::time(float seconds) {
    seconds = std::max(seconds, 0.0f);
    if (m_voice != 0) {
        AudioSystem::Current().backend().Seek(m_voice, seconds);
    } else {
        // During a delayed start this still moves the point the sound will begin from, since
        // StartVoice reads it only when the delay is over.
        m_startTime = seconds;
    }
}

void AudioSource::Play() { Begin(0.0f); }
void AudioSource::PlayDelayed(float delay) { Begin(std::max(delay, 0.0f)); }

void AudioSource::Begin(float delay) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    const float from = m_voice != 0 ? 0.0f : m_startTime;
    Release();
    // StartVoice prefers a stream to the clip, so an old stream has to go before the clip can
    // play.
    m_stream.reset();
    m_startTime = from;
    if (m_clip == nullptr || !m_clip->data()) return;
    auto& system = AudioSystem::Current();
    m_scheduled = true;
    m_startAt = system.now() + delay;
    // Tracking comes before StartVoice because a failed start calls Ended, which takes the source
    // off the list again.
    system.Track(this);
    if (delay <= 0.0f) StartVoice();
}

void AudioSource::PlayStream(std::shared_ptr<PcmStream> stream, float rate) {
    if (!isActiveAndEnabled() || !stream) return;
    Release();
    m_stream = std::move(stream);
    m_rate = std::max(rate, 0.0f);
    m_startTime = 0.0f;
    auto& system = AudioSystem::Current();
    m_scheduled = true;
    m_startAt = system.now();
    system.Track(this);
    StartVoice();
}

void AudioSource::StartVoice() {
    m_scheduled = false;
    auto& system = AudioSystem::Current();
    VoiceSettings settings;
    settings.volume = EffectiveVolume();
    settings.pitch = EffectivePitch();
    settings.loop = m_loop;
    settings.startTime = m_startTime;
    // The start position is used up by one start: after time(2) on a stopped source, Play begins
    // at 2 seconds and the next Play at 0.
    m_startTime = 0.0f;
    if (m_stream) {
        settings.name = name();
        m_voice = system.backend().PlayStream(m_stream, settings);
    } else if (AudioClip* c = m_clip.get(); c != nullptr && c->data()) {
        settings.name = c->name();
        m_voice = system.backend().Play(c->data(), settings);
    }
    // Voice 0 means nothing started, because the clip is gone or the backend declined it, so the
    // source goes back to idle.
    if (m_voice == 0) Ended();
}

void AudioSource::Ended() {
    m_voice = 0;
    m_scheduled = false;
    m_paused = false;
    m_stream.reset();
    if (m_tracked) {
        if (World* w = World::CurrentOrNull()) w->System<AudioSystem>().Untrack(this);
    }
}

// Silences the voice but keeps the stream and the tracking, so that Begin and PlayStream can
// restart a source already on the system's list.
void AudioSource::Release() {
    if (m_voice != 0) {
        if (World* w = World::CurrentOrNull()) w->System<AudioSystem>().backend().Stop(m_voice);
    }
    m_voice = 0;
    m_scheduled = false;
    m_paused = false;
}

void AudioSource::Stop() {
    // Release must run before Ended, which clears the voice id that the backend needs to stop the
    // sound.
    Release();
    m_startTime = 0.0f;
    Ended();
}

void AudioSource::Pause() {
    if (m_scheduled) {
        // A start still waiting is dropped: there is nothing to hold yet.
        Stop();
        return;
    }
    if (m_voice == 0 || m_paused) return;
    m_paused = true;
    AudioSystem::Current().backend().SetPaused(m_voice, true);
}

void AudioSource::UnPause() {
    if (m_voice == 0 || !m_paused) return;
    m_paused = false;
    AudioSystem::Current().backend().SetPaused(m_voice, false);
}

void AudioSource::OnEnable() {
    if (playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform
