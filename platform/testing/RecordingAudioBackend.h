#pragma once
// A silent audio backend that writes down everything asked of it, so a test can assert what
// the game played without a device:
//
//     auto& audio = platform::testing::RecordingAudioBackend::Install();
//     AudioClipManager::Play("win");
//     EXPECT_EQ(audio.StartCount("win"), 1);
//
// Voices keep time like the null backend's (they end after their clip's length, scaled by
// pitch), so sources report playing and their end as they would with sound. Times are the
// world's real time since start-up. Names are the clips' names (the file name without its
// extension for clips from files).

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/NullAudioBackend.h"

namespace platform::testing {

struct AudioEvent {
    enum class Kind { Start, Stop, End, Pause, Resume, Volume, Pitch, Loop, Seek };
    Kind kind = Kind::Start;
    VoiceId voice = 0;
    std::string name;
    float volume = 1.0f;   // after the change, for every kind
    float pitch = 1.0f;
    bool loop = false;
    bool stream = false;   // a stream made by code (a video's sound)
    double position = 0.0; // start offset for Start, the new position for Seek
    double time = 0.0;     // world real time of the call
};

std::string_view AudioEventKindName(AudioEvent::Kind kind);

class RecordingAudioBackend final : public NullAudioBackend {
public:
    // Makes one, puts it in the current world's audio system and answers it (the system owns it).
    static RecordingAudioBackend& Install();

    VoiceId Play(const AudioClipDataPtr& data, const VoiceSettings& settings) override;
    VoiceId PlayStream(std::shared_ptr<PcmStream> stream, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Seek(VoiceId voice, double seconds) override;

    const std::vector<AudioEvent>& events() const { return m_events; }
    // Events of one kind, of one name when `name` is not empty.
    std::vector<AudioEvent> EventsOf(AudioEvent::Kind kind, std::string_view name = {}) const;
    std::vector<AudioEvent> Starts(std::string_view name = {}) const { return EventsOf(AudioEvent::Kind::Start, name); }
    int StartCount(std::string_view name = {}) const { return static_cast<int>(Starts(name).size()); }
    // The voice's latest settings; nullptr for a voice that never started here.
    const AudioEvent* LastOf(VoiceId voice) const;
    // Names of the voices playing now (paused ones included), in the order they started.
    std::vector<std::string> Playing() const;
    bool IsPlaying(std::string_view name) const;
    using NullAudioBackend::IsPlaying;
    void Clear() { m_events.clear(); }

protected:
    void OnVoiceEnded(VoiceId voice, const Voice& v) override;

private:
    void Record(AudioEvent::Kind kind, VoiceId voice);
    template <class V, class Apply>
    void Change(VoiceId voice, V VoiceSettings::*field, V value, AudioEvent::Kind kind, Apply apply);
    std::vector<AudioEvent> m_events;
    std::vector<VoiceId> m_started;
};

}  // namespace platform::testing
