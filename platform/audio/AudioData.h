#pragma once
// Sound as the mixer backends receive it: 16-bit interleaved samples at the file's own rate and
// channel count, either decoded whole (short sounds) or pulled from a stream while it plays
// (music, the sound of a video). The data is immutable once made and shared by every voice
// that plays it, so a clip can be replaced or destroyed while its sound is still ringing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Samples made while playing. Read and Seek are called by one consumer at a time (the mixer,
// possibly on the audio device's thread); a producer on another thread guards its own state.
class PcmStream {
public:
    virtual ~PcmStream() = default;
    virtual int frequency() const = 0;
    virtual int channels() const = 0;
    // Copies up to `frames` frames into `out` (frames x channels samples) and answers how many
    // it copied. Fewer than asked with AtEnd() false means nothing more is ready yet.
    virtual std::size_t Read(std::int16_t* out, std::size_t frames) = 0;
    virtual bool AtEnd() const = 0;
    // Moves to `seconds` from the start; false when the stream cannot seek.
    virtual bool Seek(double seconds) = 0;
};

class AudioClipData {
public:
    int frequency = 0;
    int channels = 0;
    std::int64_t frames = 0;        // per channel
    std::vector<std::int16_t> samples;  // interleaved; empty for streamed data
    std::string streamPath;         // the Ogg Vorbis file a streamed clip plays from

    bool streamed() const { return !streamPath.empty(); }
    double length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }
    // A fresh stream over the samples (decoded or from the file); nullptr when the file has
    // gone since the clip was loaded.
    std::unique_ptr<PcmStream> OpenStream() const;
};

using AudioClipDataPtr = std::shared_ptr<const AudioClipData>;

struct AudioDecodeResult {
    std::shared_ptr<AudioClipData> data;  // null on failure
    std::string error;                    // why, in words, when data is null
};

// Reads an Ogg Vorbis or WAV (PCM 8/16/24/32-bit integer or 32-bit float) file. A missing,
// empty, truncated or non-audio file answers an error. With `streamLongerThan` > 0, Ogg files
// longer than that many seconds are checked and measured but left on disk to be streamed.
AudioDecodeResult DecodeAudioFile(const std::string& path, double streamLongerThan = 0.0);
// The same for bytes in memory (never streamed); `name` only words the errors.
AudioDecodeResult DecodeAudioBytes(const std::vector<std::uint8_t>& bytes, const std::string& name);

}  // namespace platform
