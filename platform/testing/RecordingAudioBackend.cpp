/*
 * Wraps the null backend's voice calls and keeps a log of events that tests query. Calls for a
 * voice go to NullAudioBackend, and Record then snapshots the voice's settings into m_events; Stop
 * records first. A new event starts as a copy of the voice's previous one, so the log also serves
 * as the memory of facts the settings do not hold. m_started separately keeps the start order for
 * Playing.
 */
#include "platform/testing/RecordingAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"

namespace platform::testing {

std::string_view AudioEventKindName(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Start: return "Start";
        case AudioEvent::Kind::Stop: return "Stop";
        case AudioEvent::Kind::End: return "End";
        case AudioEvent::Kind::Pause: return "Pause";
        case AudioEvent::Kind::Resume: return "Resume";
        case AudioEvent::Kind::Volume: return "Volume";
        case AudioEvent::Kind::Pitch: return "Pitch";
        case AudioEvent::Kind::Loop: return "Loop";
        case AudioEvent::Kind::Seek: return "Seek";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

RecordingAudioBackend& RecordingAudioBackend::Install() {
    auto backend = std::make_shared<RecordingAudioBackend>();
    // Taken before the move, which leaves `backend` empty. The reference stays valid only while
    // something, normally the audio system, still holds the backend.
    RecordingAudioBackend& ref = *backend;
    AudioSystem::Current().SetBackend(std::move(backend));
    return ref;
}

namespace {
double Now() {
    World* w = World::CurrentOrNull();
    // Without a current world there is no clock, so events are stamped 0.
    return w != nullptr ? w->time().realtimeSinceStartup : 0.0;
}
}  // namespace

void RecordingAudioBackend::Record(AudioEvent::Kind kind, VoiceId voice) {
    const Voice* v = Find(voice);
    const AudioEvent* last = LastOf(voice);
    if (v == nullptr && last == nullptr) return;
    // Copying the last event carries over what is not refreshed below: the stream flag, and the
    // position for kinds other than Start and Seek. A Volume event after a Seek to 2.5 therefore
    // still says 2.5. After Clear there is nothing to copy, and the defaults apply.
    AudioEvent e = last != nullptr ? *last : AudioEvent{};
    e.kind = kind;
    e.voice = voice;
    e.time = Now();
    if (v != nullptr) {
        e.name = v->settings.name;
        e.volume = v->settings.volume;
        e.pitch = v->settings.pitch;
        e.loop = v->settings.loop;
        if (kind == AudioEvent::Kind::Seek || kind == AudioEvent::Kind::Start) e.position = v->position;
    }
    m_events.push_back(std::move(e));
}

VoiceId RecordingAudioBackend::Play(const AudioClipDataPtr& data, const VoiceSettings& settings) {
    VoiceId id = NullAudioBackend::Play(data, settings);
    // An id of 0 means no voice was started, so neither the start list nor the log gets an entry.
    if (id != 0) {
        m_started.push_back(id);
        Record(AudioEvent::Kind::Start, id);
    }
    return id;
}

VoiceId RecordingAudioBackend::PlayStream(std::shared_ptr<PcmStream> stream, const VoiceSettings& settings) {
    VoiceId id = NullAudioBackend::PlayStream(std::move(stream), settings);
    if (id != 0) {
        m_started.push_back(id);
        Record(AudioEvent::Kind::Start, id);
        // Set after Record, which does not know the source; later events of this voice inherit the
        // flag through the copy.
        m_events.back().stream = true;
    }
    return id;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    if (Find(voice) == nullptr) return;
    // Recorded before the base call, while Find still answers the voice and its settings can be
    // read.
    Record(AudioEvent::Kind::Stop, voice);
    NullAudioBackend::Stop(voice);
}

void RecordingAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Find(voice) == nullptr) return;
    NullAudioBackend::SetPaused(voice, paused);
    // Unlike the setters that go through Change, this does not compare with the present state:
    // pausing a paused voice is recorded again.
    Record(paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume, voice);
}

// A change is written down only when it changes something.
template <class V, class Apply>
void RecordingAudioBackend::Change(VoiceId voice, V VoiceSettings::*field, V value, AudioEvent::Kind kind, Apply apply) {
    const Voice* v = Find(voice);
    if (v == nullptr || v->settings.*field == value) return;
    // Applied before Record, which reads the settings back from the voice, so the event holds the
    // new value. Setting a volume of 0.5 twice in a row adds no second event.
    apply();
    Record(kind, voice);
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    Change(voice, &VoiceSettings::volume, volume, AudioEvent::Kind::Volume, [&] { NullAudioBackend::SetVolume(voice, volume); });
}
void RecordingAudioBackend::SetPitch(VoiceId voice, float pitch) {
    Change(voice, &VoiceSettings::pitch, pitch, AudioEvent::Kind::Pitch, [&] { NullAudioBackend::SetPitch(voice, pitch); });
}
void RecordingAudioBackend::SetLoop(VoiceId voice, bool loop) {
    Change(voice, &VoiceSettings::loop, loop, AudioEvent::Kind::Loop, [&] { NullAudioBackend::SetLoop(voice, loop); });
}

void RecordingAudioBackend::Seek(VoiceId voice, double seconds) {
    if (Find(voice) == nullptr) return;
    NullAudioBackend::Seek(voice, seconds);
    // Recorded after the base call so that the position read from the voice is the one sought to.
    Record(AudioEvent::Kind::Seek, voice);
}

void RecordingAudioBackend::OnVoiceEnded(VoiceId voice, const Voice& v) {
    AudioEvent e = *LastOf(voice);
    e.kind = AudioEvent::Kind::End;
    e.time = Now();
    m_events.push_back(std::move(e));
}

std::vector<AudioEvent> RecordingAudioBackend::EventsOf(AudioEvent::Kind kind, std::string_view name) const {
    std::vector<AudioEvent> out;
    for (const auto& e : m_events)
        if (e.kind == kind && (name.empty() || e.name == name)) out.push_back(e);
    return out;
}

// Searches from the newest event back. The pointer goes into m_events, so the next recorded event
// or Clear can invalidate it; copy the event to keep it.
const AudioEvent* RecordingAudioBackend::LastOf(VoiceId voice) const {
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
        if (it->voice == voice) return &*it;
    return nullptr;
}

std::vector<std::string> RecordingAudioBackend::Playing() const {
    std::vector<std::string> out;
    // Ids are never taken out of m_started; Find filters out voices the backend no longer has.
    // Clear leaves this list alone, so voices started before it are still reported. Two voices of
    // one clip give its name twice.
    for (VoiceId id : m_started)
        if (const Voice* v = Find(id)) out.push_back(v->settings.name);
    return out;
}

bool RecordingAudioBackend::IsPlaying(std::string_view name) const {
    auto p = Playing();
    return std::find(p.begin(), p.end(), name) != p.end();
}

}  // namespace platform::testing
