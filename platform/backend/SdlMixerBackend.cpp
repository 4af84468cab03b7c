/*
 * Plays decoded clips on SDL2_mixer's channels and mixes streams itself inside the mixer's music
 * hook. Play takes a clip through ChunkFor and StartChunk, or hands it to PlayStream when the clip
 * is streamed. The audio thread fills the output, advances m_mixed and marks finished channels and
 * ended streams; Update, on the caller's side, then frees what those marks name. The maps of clip
 * voices carry no lock, so the public methods belong on one thread, while streams are shared under
 * m_streamLock. Where m_waitLock and m_streamLock are both held, m_waitLock is taken first.
 */
#include "platform/backend/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"

namespace platform {

namespace {
SdlMixerBackend* s_open = nullptr;  // the mixer's callbacks carry no context

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
// Pitch in thousandths, so that nearly equal pitches share one chunk: 1.0004 and 1.0 both give
// 1000, while 1.0006 gives 1001.
int PitchKey(float pitch) { return static_cast<int>(std::lround(pitch * 1000.0f)); }
}  // namespace

// Samples of one clip at one pitch in the device's format, and the mixer chunk over them.
struct SdlMixerBackend::Chunk {
    // Weak, so a cached chunk does not keep its clip alive; ChunkFor and PruneChunks use it to
    // tell a living clip from a dead one.
    std::weak_ptr<const AudioClipData> data;
    std::unique_ptr<std::uint8_t[]> bytes;
    std::uint32_t size = 0;
    Mix_Chunk* whole = nullptr;
    // Voices playing from this chunk. They hold it by raw pointer, so it may be dropped only at
    // zero.
    int users = 0;
    ~Chunk() {
        if (whole != nullptr) Mix_FreeChunk(whole);  // made over our bytes, so only the header goes
    }
};

// One clip voice on one mixer channel. It has no destructor to free `part`, so whoever drops a
// voice must free that header first.
struct SdlMixerBackend::ChunkVoice {
    AudioClipDataPtr data;
    Chunk* chunk = nullptr;
    Mix_Chunk* part = nullptr;  // the rest of the clip from a start part-way
    int channel = -1;
    VoiceSettings settings;
    std::uint64_t startedAt = 0;  // mixer clock at the start
    double from = 0.0;            // seconds into the clip at the start
    // Negative means not paused; zero or more is both the paused flag and the place to resume
    // from.
    double heldAt = -1.0;         // position while paused
};

struct SdlMixerBackend::StreamVoice {
    VoiceId id = 0;
    AudioClipDataPtr data;  // keeps a streamed clip's facts alive
    std::shared_ptr<PcmStream> stream;
    SDL_AudioStream* converter = nullptr;
    VoiceSettings settings;
    bool paused = false;
    bool drained = false;  // the stream ended and was flushed into the converter
    bool ended = false;
    std::int64_t readFrames = 0;  // source frames taken since the start (or the last wrap)
    ~StreamVoice() {
        if (converter != nullptr) SDL_FreeAudioStream(converter);
    }
};

std::shared_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<SdlMixerBackend> {
        if (error) *error = why;
        return nullptr;
    };
    if (s_open != nullptr) return fail("the audio device is open already");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
    // The device may change the rate and the channel count but not the sample format, so the real
    // values are read back below and conversions aim at those.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        std::string why = std::string("SDL2_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    std::shared_ptr<SdlMixerBackend> b(new SdlMixerBackend());
    int channels = 0;
    Mix_QuerySpec(&b->m_rate, &b->m_format, &channels);
    b->m_deviceChannels = channels;
    // Bytes in one frame across the channels: 16-bit stereo gives 2 * 2 = 4. It must be set before
    // the hooks go in, as OnPostMix divides by it.
    b->m_frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(b->m_format) / 8);
    Mix_AllocateChannels(kChannels);
    // Set before the callbacks are registered, since OnChannelFinished finds the backend only
    // through this pointer.
    s_open = b.get();
    Mix_ChannelFinished(&SdlMixerBackend::OnChannelFinished);
    Mix_HookMusic(&SdlMixerBackend::OnMixStreams, b.get());
    Mix_SetPostMix(&SdlMixerBackend::OnPostMix, b.get());
    return b;
}

SdlMixerBackend::~SdlMixerBackend() {
    // The callbacks go first, so that halting the channels no longer reaches OnChannelFinished.
    // The device is closed before voices and chunks are freed, because the audio thread reads
    // their bytes until then.
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    for (auto& [id, v] : m_chunkVoices)
        if (v->part != nullptr) Mix_FreeChunk(v->part);
    m_chunkVoices.clear();
    m_chunks.clear();
    m_streams.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_open = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Clips on the mixer's channels

SdlMixerBackend::Chunk* SdlMixerBackend::ChunkFor(const AudioClipDataPtr& data, float pitch) {
    auto key = std::make_pair(data.get(), PitchKey(pitch));
    if (auto it = m_chunks.find(key); it != m_chunks.end()) {
        if (it->second->data.lock() == data) return it->second.get();
        if (it->second->users == 0) m_chunks.erase(it);  // a dead clip's chunk at a reused address
        else return nullptr;
    }
    // A pitch is a resampling: the clip read as if recorded at rate x pitch.
    const int from = std::max(1, static_cast<int>(std::lround(data->frequency * pitch)));
    // A 22050 Hz clip at pitch 2 is declared as 44100 Hz, so on a 44100 Hz device its frames pass
    // one for one and last half as long.
    SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(data->channels), from, m_format,
                                            static_cast<Uint8>(m_deviceChannels), m_rate);
    if (s == nullptr) return nullptr;
    const int inBytes = static_cast<int>(data->samples.size() * sizeof(std::int16_t));
    SDL_AudioStreamPut(s, data->samples.data(), inBytes);
    // The converter holds back some input while resampling; without the flush the end of the clip
    // would be missing.
    SDL_AudioStreamFlush(s);
    auto chunk = std::make_unique<Chunk>();
    const int available = SDL_AudioStreamAvailable(s);
    // Only whole frames are kept, so a looping chunk stays aligned: with 4-byte frames, 4099 bytes
    // become 4096.
    chunk->size = static_cast<std::uint32_t>(available - available % m_frameBytes);
    chunk->bytes.reset(new std::uint8_t[std::max<std::uint32_t>(chunk->size, 1)]);
    SDL_AudioStreamGet(s, chunk->bytes.get(), static_cast<int>(chunk->size));
    SDL_FreeAudioStream(s);
    if (chunk->size == 0) return nullptr;
    chunk->whole = Mix_QuickLoad_RAW(chunk->bytes.get(), chunk->size);
    chunk->data = data;
    Chunk* raw = chunk.get();
    m_chunks[key] = std::move(chunk);
    return raw;
}

// Plays the voice's chunk from `from`, in clip seconds. A start at zero uses the whole chunk; a
// later one makes a second header over the remaining bytes. False means nothing was left to play
// or the mixer refused the channel.
bool SdlMixerBackend::StartChunk(ChunkVoice& v, double from) {
    if (v.part != nullptr) {
        Mix_FreeChunk(v.part);
        v.part = nullptr;
    }
    const double length = v.data->length();
    // A looping clip wraps instead of stopping at its end: 7 s into a 3 s clip starts at 1 s.
    if (v.settings.loop && length > 0.0) from = std::fmod(from, length);
    from = std::clamp(from, 0.0, length);
    Mix_Chunk* play = v.chunk->whole;
    int loops = v.settings.loop ? -1 : 0;
    // The chunk is already resampled, so clip seconds are divided by the pitch: 2 s at pitch 2 and
    // 44100 Hz is frame 44100, or byte 176400 with 4-byte frames.
    const auto frames = static_cast<std::uint32_t>(from / v.settings.pitch * m_rate);
    const std::uint32_t offset = std::min(frames * static_cast<std::uint32_t>(m_frameBytes), v.chunk->size);
    if (offset > 0) {
        if (offset >= v.chunk->size) return false;
        v.part = Mix_QuickLoad_RAW(v.chunk->bytes.get() + offset, v.chunk->size - offset);
        play = v.part;
        // Looping this part would repeat only the tail, so it plays once and Update then starts
        // the whole chunk in a loop.
        loops = 0;
    }
    // Cleared before playing: an old mark would make Update free the new voice, and clearing later
    // could wipe out a real finish.
    m_finished[v.channel] = false;
    if (Mix_PlayChannel(v.channel, play, loops) < 0) return false;
    Mix_Volume(v.channel, MixVolume(v.settings.volume));
    v.startedAt = m_mixed.load();
    v.from = from;
    return true;
}

// Returns the new voice's id, or 0 when nothing was started. Ids count up from 1, which leaves 0
// free to mean an empty channel in m_channelVoice.
VoiceId SdlMixerBackend::Play(const AudioClipDataPtr& data, const VoiceSettings& settings) {
    if (!data || data->frames <= 0) return 0;
    if (data->streamed()) {
        auto stream = std::shared_ptr<PcmStream>(data->OpenStream());
        if (!stream) return 0;
        VoiceId id = PlayStream(std::move(stream), settings);
        if (id != 0) {
            std::lock_guard lock(m_streamLock);
            // PlayStream has just appended this voice, so it is the last one; the audio thread may
            // already be walking the list, hence the lock.
            m_streams.back()->data = data;
        }
        return id;
    }
    int channel = -1;
    for (int c = 0; c < kChannels && channel < 0; ++c)
        if (m_channelVoice[c] == 0) channel = c;
    if (channel < 0) {
        Log::Warning("Every one of the " + std::to_string(kChannels) + " sound channels is busy: \"" + settings.name + "\" is not heard");
        return 0;
    }
    auto v = std::make_unique<ChunkVoice>();
    v->data = data;
    v->settings = settings;
    v->channel = channel;
    v->chunk = ChunkFor(data, settings.pitch);
    if (v->chunk == nullptr) return 0;
    if (!StartChunk(*v, settings.startTime)) return 0;
    ++v->chunk->users;
    const VoiceId id = ++m_nextVoice;
    m_channelVoice[channel] = id;
    m_chunkVoices.emplace(id, std::move(v));
    return id;
}

// Place in the clip in seconds, worked out from the mixer clock. Started at 1 s with pitch 2,
// after 22050 frames at 44100 Hz it is 1 + 0.5 * 2 = 2 s; a looping 1.5 s clip would give 0.5 s
// instead. A paused voice returns its held place, because the clock keeps running.
double SdlMixerBackend::ChunkPosition(const ChunkVoice& v) const {
    if (v.heldAt >= 0.0) return v.heldAt;
    const double played = static_cast<double>(m_mixed.load() - v.startedAt) / m_rate * v.settings.pitch;
    const double length = v.data->length();
    const double at = v.from + played;
    if (v.settings.loop && length > 0.0) return std::fmod(at, length);
    return std::min(at, length);
}

// Gives the channel back and drops its voice. The channel must have stopped already: Stop halts it
// first, and Update comes here after the finished mark.
void SdlMixerBackend::FreeChannel(int channel) {
    const VoiceId id = m_channelVoice[channel];
    m_channelVoice[channel] = 0;
    m_finished[channel] = false;
    auto it = m_chunkVoices.find(id);
    if (it == m_chunkVoices.end()) return;
    if (it->second->part != nullptr) Mix_FreeChunk(it->second->part);
    --it->second->chunk->users;
    m_chunkVoices.erase(it);
}

void SdlMixerBackend::PruneChunks() {
    std::erase_if(m_chunks, [](const auto& e) { return e.second->users == 0 && e.second->data.expired(); });
}

// ---------------------------------------------------------------------------------------------
// Streams, mixed on the audio thread

void SdlMixerBackend::ResetConverter(StreamVoice& v) {
    // The old converter goes with whatever sound it still held. For a voice already in m_streams
    // the caller must hold m_streamLock, since the audio thread uses the same converter;
    // PlayStream calls this before the voice is listed.
    if (v.converter != nullptr) SDL_FreeAudioStream(v.converter);
    const int from = std::max(1, static_cast<int>(std::lround(v.stream->frequency() * v.settings.pitch)));
    v.converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(v.stream->channels()), from, m_format,
                                     static_cast<Uint8>(m_deviceChannels), m_rate);
    v.drained = false;
}

VoiceId SdlMixerBackend::PlayStream(std::shared_ptr<PcmStream> stream, const VoiceSettings& settings) {
    if (!stream || stream->channels() < 1 || stream->frequency() < 1) return 0;
    auto v = std::make_unique<StreamVoice>();
    v->stream = std::move(stream);
    v->settings = settings;
    if (settings.startTime > 0.0 && v->stream->Seek(settings.startTime))
        v->readFrames = static_cast<std::int64_t>(settings.startTime * v->stream->frequency());
    ResetConverter(*v);
    if (v->converter == nullptr) return 0;
    v->id = ++m_nextVoice;
    const VoiceId id = v->id;
    std::lock_guard lock(m_streamLock);
    m_streams.push_back(std::move(v));
    return id;
}

void SdlMixerBackend::OnMixStreams(void* self, std::uint8_t* stream, int len) { static_cast<SdlMixerBackend*>(self)->MixStreams(stream, len); }

// Runs on the audio thread for each output buffer: tops up each stream's converter until it holds
// `len` bytes, then mixes the result onto `out`. Paused streams are passed over and keep their
// converted sound for later.
void SdlMixerBackend::MixStreams(std::uint8_t* out, int len) {
    bool anyEnded = false;
    {
        std::lock_guard lock(m_streamLock);
        m_mixScratch.resize(static_cast<std::size_t>(len));
        for (auto& v : m_streams) {
            if (v->paused || v->ended) continue;
            const int channels = v->stream->channels();
            while (SDL_AudioStreamAvailable(v->converter) < len && !v->drained) {
                m_readScratch.resize(1024 * static_cast<std::size_t>(channels));
                const std::size_t n = v->stream->Read(m_readScratch.data(), 1024);
                if (n > 0) {
                    v->readFrames += static_cast<std::int64_t>(n);
                    SDL_AudioStreamPut(v->converter, m_readScratch.data(), static_cast<int>(n * channels * sizeof(std::int16_t)));
                    continue;
                }
                if (!v->stream->AtEnd()) break;  // nothing ready yet: this pass plays short
                if (v->settings.loop && v->stream->Seek(0.0)) {
                    v->readFrames = 0;
                    continue;
                }
                // Pushes out the resampler's tail. `drained` stops further reading, but the voice
                // lasts until the converter is empty too.
                SDL_AudioStreamFlush(v->converter);
                v->drained = true;
            }
            const int got = SDL_AudioStreamGet(v->converter, m_mixScratch.data(), len);
            if (got > 0) SDL_MixAudioFormat(out, m_mixScratch.data(), m_format, static_cast<Uint32>(got), MixVolume(v->settings.volume));
            if (v->drained && SDL_AudioStreamAvailable(v->converter) == 0) {
                v->ended = true;
                anyEnded = true;
            }
        }
    }
    // Signalled outside the stream lock: a waiting test holds the wait lock and then looks at the streams.
    if (anyEnded) {
        std::lock_guard wait(m_waitLock);
        m_waitSignal.notify_all();
    }
}

void SdlMixerBackend::OnPostMix(void* self, std::uint8_t*, int len) {
    auto* b = static_cast<SdlMixerBackend*>(self);
    b->m_mixed += static_cast<std::uint64_t>(len / b->m_frameBytes);
}

// The mixer calls this when a sound ends and also from within Mix_HaltChannel, so m_waitLock must
// not be held while halting a channel. It only sets a mark and leaves the voice to Update, because
// the clip maps have no lock.
void SdlMixerBackend::OnChannelFinished(int channel) {
    if (s_open == nullptr || channel < 0 || channel >= kChannels) return;
    s_open->m_finished[channel] = true;
    std::lock_guard wait(s_open->m_waitLock);
    s_open->m_waitSignal.notify_all();
}

// ---------------------------------------------------------------------------------------------
// Voices of either kind

void SdlMixerBackend::Stop(VoiceId voice) {
    if (auto it = m_chunkVoices.find(voice); it != m_chunkVoices.end()) {
        const int channel = it->second->channel;
        Mix_HaltChannel(channel);
        FreeChannel(channel);
        return;
    }
    std::unique_ptr<StreamVoice> gone;  // freed outside the lock
    std::lock_guard lock(m_streamLock);
    auto it = std::find_if(m_streams.begin(), m_streams.end(), [voice](auto& v) { return v->id == voice; });
    if (it == m_streams.end()) return;
    gone = std::move(*it);
    m_streams.erase(it);
}

void SdlMixerBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = m_chunkVoices.find(voice); it != m_chunkVoices.end()) {
        ChunkVoice& v = *it->second;
        if (paused == (v.heldAt >= 0.0)) return;
        if (paused) {
            v.heldAt = ChunkPosition(v);
            Mix_Pause(v.channel);
        } else {
            // The clock ran on while the channel was held: count from where it stopped.
            v.from = v.heldAt;
            v.startedAt = m_mixed.load();
            v.heldAt = -1.0;
            Mix_Resume(v.channel);
        }
        return;
    }
    WithStream(voice, [&](StreamVoice& v) { v.paused = paused; });
}

void SdlMixerBackend::Restart(ChunkVoice& v, double at) {
    const bool held = v.heldAt >= 0.0;
    Mix_HaltChannel(v.channel);
    // The halt above has just marked the channel finished; left set, the mark would make Update
    // free the voice.
    m_finished[v.channel] = false;
    v.heldAt = -1.0;
    StartChunk(v, at);  // the mixer fixes a channel's chunk and loops when it starts
    if (held) {
        v.heldAt = v.from;
        Mix_Pause(v.channel);
    }
}

// Runs `fn` on the voice under m_streamLock and does nothing for an unknown id. `fn` must not take
// that lock again.
template <class Fn>
void SdlMixerBackend::WithStream(VoiceId voice, Fn&& fn) {
    std::lock_guard lock(m_streamLock);
    for (auto& v : m_streams)
        if (v->id == voice) fn(*v);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = m_chunkVoices.find(voice); it != m_chunkVoices.end()) {
        it->second->settings.volume = volume;
        Mix_Volume(it->second->channel, MixVolume(volume));
        return;
    }
    WithStream(voice, [&](StreamVoice& v) { v.settings.volume = volume; });
}

void SdlMixerBackend::SetPitch(VoiceId voice, float pitch) {
    if (auto it = m_chunkVoices.find(voice); it != m_chunkVoices.end()) {
        ChunkVoice& v = *it->second;
        if (PitchKey(pitch) == PitchKey(v.settings.pitch)) return;
        Chunk* next = ChunkFor(v.data, pitch);
        if (next == nullptr) return;
        // Read before the pitch changes, because ChunkPosition multiplies the elapsed time by it.
        const double at = ChunkPosition(v);
        --v.chunk->users;
        ++next->users;
        v.chunk = next;
        v.settings.pitch = pitch;
        Restart(v, at);
        return;
    }
    WithStream(voice, [&](StreamVoice& v) {
        if (PitchKey(pitch) == PitchKey(v.settings.pitch)) return;
        v.settings.pitch = pitch;
        ResetConverter(v);
    });
}

void SdlMixerBackend::SetLoop(VoiceId voice, bool loop) {
    if (auto it = m_chunkVoices.find(voice); it != m_chunkVoices.end()) {
        ChunkVoice& v = *it->second;
        if (v.settings.loop == loop) return;
        const double at = ChunkPosition(v);
        v.settings.loop = loop;
        Restart(v, at);
        return;
    }
    WithStream(voice, [&](StreamVoice& v) { v.settings.loop = loop; });
}

void SdlMixerBackend::Seek(VoiceId voice, double seconds) {
    if (auto it = m_chunkVoices.find(voice); it != m_chunkVoices.end()) {
        Restart(*it->second, seconds);
        return;
    }
    WithStream(voice, [&](StreamVoice& v) {
        if (!v.stream->Seek(seconds)) return;
        v.readFrames = static_cast<std::int64_t>(seconds * v.stream->frequency());
        // A stream that ended but was not yet removed by Update comes back to life; the fresh
        // converter drops sound from the old place and clears `drained`.
        v.ended = false;
        ResetConverter(v);
    });
}

double SdlMixerBackend::Position(VoiceId voice) const {
    if (auto it = m_chunkVoices.find(voice); it != m_chunkVoices.end()) return ChunkPosition(*it->second);
    std::lock_guard lock(m_streamLock);
    for (auto& v : m_streams)
        if (v->id == voice) return static_cast<double>(v->readFrames) / v->stream->frequency();
    return 0.0;
}

// A paused voice counts as playing, and so does one that has ended until Update removes it.
bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
    if (m_chunkVoices.count(voice) != 0) return true;
    std::lock_guard lock(m_streamLock);
    return std::any_of(m_streams.begin(), m_streams.end(), [voice](auto& v) { return v->id == voice; });
}

int SdlMixerBackend::channelsInUse() const {
    return static_cast<int>(std::count_if(m_channelVoice.begin(), m_channelVoice.end(), [](VoiceId v) { return v != 0; }));
}

// Settles what the audio thread has marked. The delta goes unused, as positions come from the
// mixer clock.
void SdlMixerBackend::Update(double) {
    for (int c = 0; c < kChannels; ++c) {
        if (m_channelVoice[c] == 0 || !m_finished[c].exchange(false)) continue;
        auto it = m_chunkVoices.find(m_channelVoice[c]);
        if (it != m_chunkVoices.end() && it->second->part != nullptr && it->second->settings.loop) {
            // The part-way pass is over; from here the whole clip loops.
            ChunkVoice& v = *it->second;
            Mix_FreeChunk(v.part);
            v.part = nullptr;
            Mix_PlayChannel(c, v.chunk->whole, -1);
            v.startedAt = m_mixed.load();
            v.from = 0.0;
            continue;
        }
        FreeChannel(c);
    }
    std::vector<std::unique_ptr<StreamVoice>> gone;
    {
        std::lock_guard lock(m_streamLock);
        // Ended voices are moved out under the lock and destroyed when the function returns, so
        // the audio thread does not wait while they are freed.
        for (auto& v : m_streams)
            if (v->ended) gone.push_back(std::move(v));
        std::erase_if(m_streams, [](auto& v) { return v == nullptr; });
    }
    // Done last, so that clips released by the voices freed above can lose their chunks in the
    // same call.
    PruneChunks();
}

// A clip is watched through its channel's mark, which stays set until Update takes it, and a
// stream through `ended` or its absence from the list. An unknown id therefore returns true at
// once.
bool SdlMixerBackend::WaitForEnd(VoiceId voice, std::chrono::milliseconds timeout) {
    int channel = -1;
    if (auto it = m_chunkVoices.find(voice); it != m_chunkVoices.end()) channel = it->second->channel;
    std::unique_lock wait(m_waitLock);
    return m_waitSignal.wait_for(wait, timeout, [&] {
        if (channel >= 0) return m_finished[channel].load();
        std::lock_guard lock(m_streamLock);
        auto it = std::find_if(m_streams.begin(), m_streams.end(), [voice](auto& v) { return v->id == voice; });
        return it == m_streams.end() || (*it)->ended;
    });
}

std::shared_ptr<AudioBackend> OpenAudioDevice() {
    std::string error;
    if (auto device = SdlMixerBackend::Open(&error)) return device;
    Log::Warning("No audio device (" + error + "): the game runs silent");
    return std::make_shared<NullAudioBackend>();
}

}  // namespace platform
