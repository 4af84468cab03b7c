/*
 * Keeps time for voices without producing sound, so sources start, loop and end as they would with
 * a device. Play and PlayStream both create their entry through Start, and Update moves each
 * unpaused voice by real time multiplied by its pitch. A voice exists from Start until Stop or its
 * natural end, and its presence in the map is what IsPlaying reports.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

VoiceId NullAudioBackend::Start(double length, const VoiceSettings& settings) {
    Voice v;
    v.settings = settings;
    v.length = length;
    v.position = settings.startTime;
    // A start past the end wraps when looping and is cut to the end otherwise: 5 seconds into a 2
    // second clip gives 1 or 2.
    if (length > 0.0) v.position = settings.loop ? std::fmod(v.position, length) : std::min(v.position, length);
    m_voices.emplace(++m_nextVoice, v);
    return m_nextVoice;
}

VoiceId NullAudioBackend::Play(const AudioClipDataPtr& data, const VoiceSettings& settings) {
    if (!data || data->frames <= 0) return 0;
    return Start(data->length(), settings);
}

VoiceId NullAudioBackend::PlayStream(std::shared_ptr<PcmStream> stream, const VoiceSettings& settings) {
    if (!stream) return 0;
    // A negative length marks a voice without a known end, which Update lets run until Stop.
    return Start(-1.0, settings);
}

void NullAudioBackend::Stop(VoiceId voice) { m_voices.erase(voice); }

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = paused;
}
void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.settings.volume = volume;
}
void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.settings.pitch = pitch;
}
void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.settings.loop = loop;
}
void NullAudioBackend::Seek(VoiceId voice, double seconds) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) {
        Voice& v = it->second;
        v.position = std::max(0.0, seconds);
        if (v.length > 0.0) v.position = v.settings.loop ? std::fmod(v.position, v.length) : std::min(v.position, v.length);
    }
}

double NullAudioBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v != nullptr ? v->position : 0.0;
}

// A paused voice still counts here; otherwise AudioSystem's Tick would take the pause for the end
// of the sound.
bool NullAudioBackend::IsPlaying(VoiceId voice) const { return m_voices.count(voice) != 0; }

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

void NullAudioBackend::Update(double realDelta) {
    std::vector<VoiceId> ended;
    for (auto& [id, v] : m_voices) {
        if (v.paused) continue;
        v.position += realDelta * v.settings.pitch;
        if (v.length < 0.0 || v.position < v.length) continue;
        if (v.settings.loop && v.length > 0.0) {
            // The overshoot is kept so that loops do not drift: in a 2 second clip, 1.9 plus 0.3
            // becomes 0.2.
            v.position = std::fmod(v.position, v.length);
        } else {
            v.position = v.length;
            // Erasing here would break the loop over the map, so ended voices are collected and
            // removed afterwards.
            ended.push_back(id);
        }
    }
    std::sort(ended.begin(), ended.end());  // ends of one frame in the order the voices began
    for (VoiceId id : ended) {
        auto it = m_voices.find(id);
        // The copy outlives the erase, so OnVoiceEnded gets the final state of a voice that
        // IsPlaying already reports as gone.
        Voice v = it->second;
        m_voices.erase(it);
        OnVoiceEnded(id, v);
    }
}

}  // namespace platform
