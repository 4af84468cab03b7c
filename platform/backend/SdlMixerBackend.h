#pragma once
// The audio device, mixed by SDL2_mixer. Decoded clips become mixer chunks in the device's
// format (one per clip and pitch, made on first play and kept while the clip lives) and play
// on the mixer's channels; streams (music, a video's sound) are decoded and mixed on the audio
// thread through the mixer's music hook, so only one decoder sits between a file and the ear.
//
// Where the mixer keeps no position, the backend counts the frames it has mixed and reads a
// voice's place from that clock. Changing the pitch or the place of a playing clip restarts it
// at the same spot on another chunk; a looping clip started part-way finishes that pass and
// goes on looping whole from the next frame.
//
// SDL2_mixer is one per process, so one backend can be open at a time.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
struct _SDL_AudioStream;

namespace platform {

class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 64;

    // Opens the default audio device (the driver SDL picks, "dummy" in tests); nullptr with
    // `error` set when there is no device or one is open already.
    static std::shared_ptr<SdlMixerBackend> Open(std::string* error = nullptr);
    ~SdlMixerBackend() override;

    bool audible() const override { return true; }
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

    int frequency() const { return m_rate; }
    int channelsInUse() const;
    std::size_t chunkCount() const { return m_chunks.size(); }
    // Blocks until the voice has ended by itself or `timeout` has passed (tests wait for the
    // device this way); true when it ended. Call Update afterwards to settle its state.
    bool WaitForEnd(VoiceId voice, std::chrono::milliseconds timeout);
    // Frames the device has taken since it opened.
    std::uint64_t mixedFrames() const { return m_mixed.load(); }

private:
    SdlMixerBackend() = default;

    struct Chunk;
    struct ChunkVoice;
    struct StreamVoice;

    Chunk* ChunkFor(const AudioClipDataPtr& data, float pitch);
    bool StartChunk(ChunkVoice& v, double from);
    // Starts a playing clip again at `at` (paused voices stay paused there).
    void Restart(ChunkVoice& v, double at);
    template <class Fn>
    void WithStream(VoiceId voice, Fn&& fn);
    void FreeChannel(int channel);
    double ChunkPosition(const ChunkVoice& v) const;
    void ResetConverter(StreamVoice& v);
    void PruneChunks();

    static void OnChannelFinished(int channel);
    static void OnMixStreams(void* self, std::uint8_t* stream, int len);
    static void OnPostMix(void* self, std::uint8_t* stream, int len);
    void MixStreams(std::uint8_t* stream, int len);

    int m_rate = 0;
    std::uint16_t m_format = 0;
    int m_deviceChannels = 0;
    int m_frameBytes = 0;
    VoiceId m_nextVoice = 0;

    std::map<std::pair<const AudioClipData*, int>, std::unique_ptr<Chunk>> m_chunks;
    std::unordered_map<VoiceId, std::unique_ptr<ChunkVoice>> m_chunkVoices;
    std::array<VoiceId, kChannels> m_channelVoice{};
    std::array<std::atomic<bool>, kChannels> m_finished{};
    std::atomic<std::uint64_t> m_mixed{0};

    // Streams are read on the audio thread; everything about them is guarded by this lock.
    mutable std::mutex m_streamLock;
    std::vector<std::unique_ptr<StreamVoice>> m_streams;
    std::vector<std::uint8_t> m_mixScratch;
    std::vector<std::int16_t> m_readScratch;

    std::mutex m_waitLock;
    std::condition_variable m_waitSignal;
};

// The device backend, or, when the machine has no audio device, a silent one and one warning.
std::shared_ptr<AudioBackend> OpenAudioDevice();

}  // namespace platform
