/*
 * Ties a scene object's life to the sound it plays: Bind hands over the source, and the object
 * destroys itself on Stop or in the first Update that finds the sound neither playing nor paused.
 */
#include "platform/audio/AudioObject.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"

namespace platform {

void AudioObject::Bind(std::string id, bool music, AudioSource* primary) {
    m_id = std::move(id);
    m_music = music;
    m_primary = primary;
}

bool AudioObject::IsPlaying() const {
    AudioSource* s = m_primary.get();
    return s != nullptr && s->isPlaying();
}

void AudioObject::Stop() {
    if (AudioSource* s = m_primary.get()) s->Stop();
    if (AudioSource* s = m_secondary.get()) s->Stop();
    m_paused = false;
    Object::Destroy(gameObject());
}

void AudioObject::Pause() {
    m_paused = true;
    if (AudioSource* s = m_primary.get()) s->Pause();
    if (AudioSource* s = m_secondary.get()) s->Pause();
}

void AudioObject::UnPause() {
    m_paused = false;
    if (AudioSource* s = m_primary.get()) s->UnPause();
    if (AudioSource* s = m_secondary.get()) s->UnPause();
}

void AudioObject::Update() {
    // A paused source reads as not playing, so m_paused keeps the object alive meanwhile.
    if (!m_paused && !IsPlaying() && !gameObject()->IsDestroyPending()) Object::Destroy(gameObject());
}

}  // namespace platform
