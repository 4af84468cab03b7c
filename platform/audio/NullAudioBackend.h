#pragma once
// A backend without a device: voices play silently on the clock the frame loop gives it, so
// sources still report playing, time and their end exactly as they would with sound. The game
// uses it when there is no audio device; tests build their recording on it.

#include <string>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace platform {

class NullAudioBackend : public AudioBackend {
public:
    bool audible() const override { return false; }
    VoiceId Play(const AudioClipDataPtr& data, const VoiceSettings& settings) override;
    VoiceId PlayStream(std::shared_ptr<PcmStream> stream, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Seek(VoiceId voice, double seconds) override;
    double Position(VoiceId voice) const override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(double realDelta) override;

    std::size_t voiceCount() const { return m_voices.size(); }

protected:
    struct Voice {
        VoiceSettings settings;
        double length = -1.0;  // seconds; negative: until stopped (streams)
        double position = 0.0;
        bool paused = false;
    };
    // Called when a voice ends by itself (not when it is stopped).
    virtual void OnVoiceEnded(VoiceId voice, const Voice& v) {}
    const Voice* Find(VoiceId voice) const;

private:
    VoiceId Start(double length, const VoiceSettings& settings);
    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_nextVoice = 0;
};

}  // namespace platform
