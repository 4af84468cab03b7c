/*
 * Turns Ogg Vorbis and WAV bytes into 16-bit interleaved samples and opens streams to play them
 * from. The first bytes of the data, not the file's extension, choose the decoder. DecodeOgg
 * checks the end of the stream, then decodes everything or, for a long file, keeps just its path
 * and frame count. DecodeWav walks the chunks and converts the first data chunk it reaches.
 * OpenStream later gives each caller a reader with its own position, over the samples or over the
 * file. A failed decode answers an error text and no data.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/audio/AudioData.h"

namespace platform {

namespace {

// ---------------------------------------------------------------------------------------------
// Ogg Vorbis

// A complete Ogg stream ends with a whole page that carries the end-of-stream flag; a file cut
// short loses it. vorbisfile itself plays what it finds, so this is where a truncated download
// or a half-written asset shows.
bool OggEndsCleanly(const std::uint8_t* bytes, std::size_t size) {
    // An Ogg page header takes 27 bytes plus its segment table. The check also keeps size - 27
    // below from wrapping around.
    if (size < 28) return false;
    const std::size_t from = size > 70000 ? size - 70000 : 0;  // a page is at most 65307 bytes
    // Searches backwards for a page header. Starting 27 bytes before the end keeps bytes[i + 26],
    // the segment count, inside the buffer. The index is unsigned, so the loop stops by meeting
    // from, not by going below 0.
    for (std::size_t i = size - 27;; --i) {
        if (std::memcmp(bytes + i, "OggS", 4) == 0 && bytes[i + 4] == 0) {
            const std::size_t segments = bytes[i + 26];
            if (i + 27 + segments > size) return false;
            std::size_t body = 0;
            for (std::size_t s = 0; s < segments; ++s) body += bytes[i + 27 + s];
            // The body is as long as its segment sizes added up, and the page must end exactly
            // where the file does: one segment of 30 bytes needs 27 + 1 + 30 = 58 bytes from i.
            // Bytes after the page fail the test as well. Bit 0x04 is the end-of-stream flag.
            return i + 27 + segments + body == size && (bytes[i + 5] & 0x04) != 0;
        }
        if (i == from) return false;
    }
}

std::string VorbisError(int code) {
    switch (code) {
        case OV_EREAD: return "it could not be read";
        case OV_ENOTVORBIS: return "it is an Ogg file without Vorbis sound";
        case OV_EVERSION: return "its Vorbis version is not supported";
        case OV_EBADHEADER: return "its Vorbis header is damaged";
        case OV_EFAULT: return "the Vorbis decoder failed";
        case OV_HOLE: return "its data is damaged (a gap in the stream)";
        case OV_EBADLINK: return "its data is damaged (a bad link)";
        default: return "the Vorbis decoder failed (" + std::to_string(code) + ")";
    }
}

struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

// Works like fread: it copies what is left and answers whole items, so asking for 100 one-byte
// items with 40 left gives 40. MemSeek keeps pos within size, so the subtraction cannot wrap.
std::size_t MemRead(void* ptr, std::size_t size, std::size_t count, void* src) {
    auto* m = static_cast<MemoryReader*>(src);
    const std::size_t want = size * count;
    const std::size_t n = std::min(want, m->size - m->pos);
    std::memcpy(ptr, m->data + m->pos, n);
    m->pos += n;
    return size == 0 ? 0 : n / size;
}
// Works like fseek: 0 on success, -1 for a place outside the data, with pos left as it was. A
// position equal to size is allowed, because vorbisfile seeks to the end to learn the length.
int MemSeek(void* src, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemoryReader*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos) : static_cast<ogg_int64_t>(m->size);
    ogg_int64_t p = base + offset;
    if (p < 0 || p > static_cast<ogg_int64_t>(m->size)) return -1;
    m->pos = static_cast<std::size_t>(p);
    return 0;
}
long MemTell(void* src) { return static_cast<long>(static_cast<MemoryReader*>(src)->pos); }

// Reads every sample of an open file; false with `error` on damaged data.
bool ReadAllVorbis(OggVorbis_File& vf, int channels, std::vector<std::int16_t>& out, std::string& error) {
    char buffer[8192];
    int section = 0;
    for (;;) {
        // Asks for little-endian, 16-bit, signed samples. The answer counts bytes, so 4096 bytes
        // add 2048 samples below. A gap in the data is an error here, while VorbisFileStream::Read
        // skips it.
        long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n == 0) return true;
        if (n < 0) {
            error = VorbisError(static_cast<int>(n));
            return false;
        }
        // An Ogg file may chain streams of different formats. The samples are interleaved under
        // one channel count, so a change part-way would put later samples in the wrong channels.
        const vorbis_info* info = ov_info(&vf, section);
        if (info == nullptr || info->channels != channels) {
            error = "its channel count changes part-way";
            return false;
        }
        const auto* s = reinterpret_cast<const std::int16_t*>(buffer);
        out.insert(out.end(), s, s + n / 2);
    }
}

class VorbisFileStream final : public PcmStream {
public:
    ~VorbisFileStream() override {
        if (m_open) ov_clear(&m_vf);
    }
    bool Open(const std::string& path) {
        if (ov_fopen(path.c_str(), &m_vf) != 0) return false;
        // Set before the info check, so the destructor closes the file even when Open goes on to
        // answer false.
        m_open = true;
        const vorbis_info* info = ov_info(&m_vf, -1);
        if (info == nullptr) return false;
        m_frequency = static_cast<int>(info->rate);
        m_channels = info->channels;
        return true;
    }
    int frequency() const override { return m_frequency; }
    int channels() const override { return m_channels; }
    std::size_t Read(std::int16_t* out, std::size_t frames) override {
        std::size_t done = 0;
        while (done < frames && !m_end) {
            // Converts the frames still wanted to bytes: 1000 stereo frames are 4000. One call
            // asks for at most 65536 bytes and ov_read may give fewer, so the loop repeats until
            // the request is filled or the stream ends.
            const std::size_t bytes = (frames - done) * static_cast<std::size_t>(m_channels) * 2;
            int section = 0;
            long n = ov_read(&m_vf, reinterpret_cast<char*>(out + done * m_channels),
                             static_cast<int>(std::min<std::size_t>(bytes, 1 << 16)), 0, 2, 1, &section);
            if (n == OV_HOLE) continue;  // checked at load; a damaged page later is skipped
            // An error other than a gap ends the stream just as its real end does; a successful
            // Seek clears that.
            if (n <= 0) {
                m_end = true;
                break;
            }
            done += static_cast<std::size_t>(n) / (2 * static_cast<std::size_t>(m_channels));
        }
        return done;
    }
    bool AtEnd() const override { return m_end; }
    bool Seek(double seconds) override {
        if (ov_time_seek(&m_vf, std::max(0.0, seconds)) != 0) return false;
        m_end = false;
        return true;
    }

private:
    OggVorbis_File m_vf{};
    bool m_open = false;
    bool m_end = false;
    int m_frequency = 0;
    int m_channels = 0;
};

AudioDecodeResult DecodeOgg(const std::vector<std::uint8_t>& bytes, const std::string& name, const std::string* streamPath,
                            double streamLongerThan) {
    AudioDecodeResult r;
    if (!OggEndsCleanly(bytes.data(), bytes.size())) {
        r.error = "the file \"" + name + "\" is truncated (its Ogg stream does not end)";
        return r;
    }
    MemoryReader reader{bytes.data(), bytes.size()};
    OggVorbis_File vf;
    // There is no close callback, as the bytes belong to the caller. The decoder reads through the
    // address of reader, which must therefore live until ov_clear.
    ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
    int rc = ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks);
    if (rc != 0) {
        r.error = "the file \"" + name + "\" cannot be decoded: " + VorbisError(rc);
        return r;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    auto data = std::make_shared<AudioClipData>();
    data->frequency = static_cast<int>(info->rate);
    data->channels = info->channels;
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    const double length = total > 0 ? static_cast<double>(total) / info->rate : 0.0;
    bool ok = true;
    std::string error;
    // With a limit of 10 seconds at 44100 Hz, 441000 frames are exactly 10 and are decoded whole,
    // while 441001 are streamed. A total that vorbisfile cannot give counts as length 0, so that
    // file is decoded whole too.
    if (streamPath != nullptr && streamLongerThan > 0.0 && length > streamLongerThan) {
        // Long sounds play from the file; the clean end checked above is what shows a cut file.
        data->frames = total;
        data->streamPath = *streamPath;
    } else {
        ok = ReadAllVorbis(vf, info->channels, data->samples, error);
        data->frames = static_cast<std::int64_t>(data->samples.size()) / std::max(1, data->channels);
    }
    // Runs before the error is looked at, so both outcomes release the decoder. info belongs to vf
    // and must not be used after this.
    ov_clear(&vf);
    if (!ok) {
        r.error = "the file \"" + name + "\" cannot be decoded: " + error;
        return r;
    }
    if (data->frames == 0) {
        r.error = "the file \"" + name + "\" holds no sound";
        return r;
    }
    r.data = std::move(data);
    return r;
}

// ---------------------------------------------------------------------------------------------
// WAV

std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
// Builds the value byte by byte, low byte first, so it needs neither an aligned address nor a
// little-endian machine: 0x44 0xAC gives 0xAC44, which is 44100.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

AudioDecodeResult DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    AudioDecodeResult r;
    auto fail = [&](const std::string& why) {
        r.error = "the file \"" + name + "\" " + why;
        return r;
    };
    const std::uint8_t* b = bytes.data();
    const std::size_t size = bytes.size();
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    // The first chunk follows the 12 bytes of RIFF header that DecodeAudioBytes has already
    // checked. A chunk is a 4-byte id, a 4-byte size and its body.
    std::size_t pos = 12;
    while (pos + 8 <= size) {
        const std::uint32_t chunkSize = U32(b + pos + 4);
        const std::uint8_t* body = b + pos + 8;
        const std::size_t available = size - pos - 8;
        if (std::memcmp(b + pos, "fmt ", 4) == 0) {
            // Both the stated size and the bytes really there must cover the 16 bytes read below.
            if (chunkSize < 16 || available < 16) return fail("is truncated (its format chunk is cut short)");
            format = U16(body);
            channels = U16(body + 2);
            rate = U32(body + 4);
            bits = U16(body + 14);
            // In this form the real format code is the first two bytes of the sub-format, at
            // offset 24 of the chunk.
            if (format == 0xFFFE && chunkSize >= 26 && available >= 26) format = U16(body + 24);  // extensible
            haveFormat = true;
        } else if (std::memcmp(b + pos, "data", 4) == 0) {
            // The samples cannot be understood without the format, so its chunk has to come first.
            if (!haveFormat) return fail("is not a WAV file this game can read (no format before the data)");
            // Once this has passed, the conversion loop stays inside the file, as it reads no more
            // than chunkSize bytes.
            if (chunkSize > available) return fail("is truncated (" + std::to_string(available) + " of " + std::to_string(chunkSize) + " data bytes)");
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool flt = format == 3 && bits == 32;
            if ((!pcm && !flt) || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return fail("uses a WAV encoding this game cannot read (format " + std::to_string(format) + ", " +
                            std::to_string(bits) + " bits)");
            const std::size_t bytesPerSample = static_cast<std::size_t>(bits) / 8;
            const std::size_t count = chunkSize / bytesPerSample;
            auto data = std::make_shared<AudioClipData>();
            data->frequency = static_cast<int>(rate);
            data->channels = channels;
            // Drops an incomplete last frame: 10 bytes of 16-bit stereo are 5 samples, of which 4
            // are kept as 2 frames.
            data->samples.resize(count - count % static_cast<std::size_t>(channels));
            for (std::size_t i = 0; i < data->samples.size(); ++i) {
                const std::uint8_t* s = body + i * bytesPerSample;
                std::int32_t v = 0;
                if (flt) {
                    float f;
                    std::memcpy(&f, s, 4);
                    v = static_cast<std::int32_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
                } else if (bits == 8) {
                    // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768 and
                    // 255 becomes 32512.
                    v = (static_cast<int>(s[0]) - 128) << 8;
                } else if (bits == 16) {
                    v = static_cast<std::int16_t>(U16(s));
                } else if (bits == 24) {
                    // Puts the three bytes at the top of a 32-bit value, so that the sign lands in
                    // the highest bit, and keeps the upper 16 bits: 0x56 0x34 0x12 becomes
                    // 0x12345600, then 0x1234.
                    v = static_cast<std::int32_t>((s[0] << 8) | (s[1] << 16) | (static_cast<std::uint32_t>(s[2]) << 24)) >> 16;
                } else {
                    v = static_cast<std::int32_t>(U32(s)) >> 16;
                }
                data->samples[i] = static_cast<std::int16_t>(v);
            }
            data->frames = static_cast<std::int64_t>(data->samples.size()) / channels;
            if (data->frames == 0) return fail("holds no sound");
            r.data = std::move(data);
            return r;
        }
        pos += 8 + chunkSize + (chunkSize & 1);
    }
    return fail("is truncated (no sound data found)");
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace {
// Reads decoded samples from memory. It holds a reference and no copy, so the clip data must
// outlive it.
class MemoryPcmStream final : public PcmStream {
public:
    explicit MemoryPcmStream(const AudioClipData& data) : m_data(data) {}
    int frequency() const override { return m_data.frequency; }
    int channels() const override { return m_data.channels; }
    std::size_t Read(std::int16_t* out, std::size_t frames) override {
        // m_pos counts frames and stays at or below the total, so this cannot wrap; at the end it
        // is 0 and Read answers 0.
        const std::size_t left = static_cast<std::size_t>(m_data.frames) - m_pos;
        const std::size_t n = std::min(frames, left);
        std::memcpy(out, m_data.samples.data() + m_pos * m_data.channels, n * m_data.channels * sizeof(std::int16_t));
        m_pos += n;
        return n;
    }
    bool AtEnd() const override { return m_pos >= static_cast<std::size_t>(m_data.frames); }
    bool Seek(double seconds) override {
        // Clamps at both ends: a negative time goes to the start, one past the end to the last
        // position, where AtEnd is true. At 44100 Hz, 0.5 seconds is frame 22050.
        m_pos = std::min(static_cast<std::size_t>(std::max(0.0, seconds) * m_data.frequency), static_cast<std::size_t>(m_data.frames));
        return true;
    }

private:
    const AudioClipData& m_data;  // the voice that reads keeps the data alive
    std::size_t m_pos = 0;
};
}  // namespace

std::unique_ptr<PcmStream> AudioClipData::OpenStream() const {
    if (!streamed()) return std::make_unique<MemoryPcmStream>(*this);
    auto s = std::make_unique<VorbisFileStream>();
    // The file is opened anew for each stream, so it must still be there when playing starts, not
    // just when the clip was loaded.
    if (!s->Open(streamPath)) return nullptr;
    return s;
}

AudioDecodeResult DecodeAudioBytes(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    AudioDecodeResult r;
    if (bytes.empty()) {
        r.error = "the file \"" + name + "\" is empty";
        return r;
    }
    // Without a path there is nothing to stream from later, so Ogg data given as bytes is decoded
    // whole whatever its length.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOgg(bytes, name, nullptr, 0.0);
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return DecodeWav(bytes, name);
    r.error = "the file \"" + name + "\" is not a sound file (neither Ogg Vorbis nor WAV)";
    return r;
}

AudioDecodeResult DecodeAudioFile(const std::string& path, double streamLongerThan) {
    AudioDecodeResult r;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = "the file \"" + path + "\" does not exist or cannot be read";
        return r;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Ogg is caught here, ahead of DecodeAudioBytes, to pass on the path and the limit that
    // streaming needs. WAV, empty and unknown files take the common way below, so a long WAV file
    // is still decoded whole.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOgg(bytes, path, &path, streamLongerThan);
    return DecodeAudioBytes(bytes, path);
}

}  // namespace platform
