/*
 * Keeps the list of sources that are playing or waiting and moves them on once a frame from an
 * end-of-frame hook. Sources add themselves through Track and leave through Untrack, and Tick
 * polls the backend to learn which voices have ended. The references in the list do not keep a
 * source alive, so each pass skips the empty ones.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"

namespace platform {

namespace {
std::shared_ptr<AudioBackend>& DefaultSlot() {
    static std::shared_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

void AudioSystem::SetDefaultBackend(std::shared_ptr<AudioBackend> backend) { DefaultSlot() = std::move(backend); }
std::shared_ptr<AudioBackend> AudioSystem::DefaultBackend() { return DefaultSlot(); }

AudioSystem::AudioSystem(World& world) : m_world(world) {
    m_backend = DefaultSlot();
    if (!m_backend) m_backend = std::make_shared<NullAudioBackend>();
    // After rendering, so what the frame's scripts changed is heard together.
    m_hook = world.AddHook(FramePhase::EndOfFrame, [this] { Tick(); }, 500);
}

AudioSystem::~AudioSystem() {
    // The hook captures this, so it has to go before the system does.
    m_world.RemoveHook(m_hook);
    for (auto& ref : m_tracked) {
        AudioSource* s = ref.get();
        if (s == nullptr) continue;
        // The fields are cleared directly because AudioSource::Stop would look this system up
        // through the world while it is being destroyed.
        if (s->m_voice != 0) m_backend->Stop(s->m_voice);
        s->m_voice = 0;
        s->m_scheduled = false;
        s->m_tracked = false;
    }
}

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> backend) {
    // Stop makes a source untrack itself, which erases from m_tracked, so the loop needs a copy.
    // It runs before the swap because voice ids belong to the backend that issued them.
    auto tracked = m_tracked;
    for (auto& ref : tracked)
        if (AudioSource* s = ref.get()) s->Stop();
    m_backend = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

void AudioSystem::listenerVolume(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == m_listenerVolume) return;
    m_listenerVolume = value;
    for (auto& ref : m_tracked)
        if (AudioSource* s = ref.get(); s != nullptr && s->m_voice != 0) m_backend->SetVolume(s->m_voice, s->EffectiveVolume());
}

void AudioSystem::Track(AudioSource* source) {
    if (source->m_tracked) return;
    source->m_tracked = true;
    m_tracked.emplace_back(source);
}

void AudioSystem::Untrack(AudioSource* source) {
    if (!source->m_tracked) return;
    source->m_tracked = false;
    std::erase_if(m_tracked, [source](const Ref<AudioSource>& r) { return r.get() == source || !r; });
}

void AudioSystem::Tick() {
    // The backend advances first, so a voice started below is not charged with time that passed
    // before it began.
    m_backend->Update(m_world.time().unscaledDeltaTime);
    const double t = now();
    // Starting or ending a sound may run game code that plays others; work on a copy.
    auto tracked = m_tracked;
    for (auto& ref : tracked) {
        AudioSource* s = ref.get();
        if (s == nullptr) continue;
        if (s->m_scheduled) {
            // The small margin absorbs rounding in the clock: a start due at 1.0 goes ahead at
            // 0.9999999999 instead of a frame later.
            if (t + 1e-9 >= s->m_startAt) s->StartVoice();
        } else if (s->m_voice != 0 && !m_backend->IsPlaying(s->m_voice)) {
            s->Ended();
        }
    }
    std::erase_if(m_tracked, [](const Ref<AudioSource>& r) { return !r; });
}

}  // namespace platform
