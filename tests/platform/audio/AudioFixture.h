/*
 * Prepares what the audio tests share: a world with the audio types, a backend that notes what its
 * voices do, and sound data computed from simple formulas so that expected samples are known. Tone
 * makes clips in memory, while WavBytes makes file contents that TempFolder puts on disk for the
 * loaders. A test gets its world and backend from the AudioTest constructor, makes a source with
 * Source and then steps the world to let time pass.
 */
#pragma once
// A fresh world with the audio types and a recording backend, plus small sound files made on
// the spot: tones as clips in code, WAV files in a folder of the test's own.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/RecordingAudioBackend.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {

// A sine tone of `seconds` at 8 kHz, in a clip made in code.
inline AudioClip* Tone(const std::string& name, float seconds, int channels = 1, int frequency = 8000) {
    // Rounding keeps a product just below a whole number from losing a frame to the cast.
    const int frames = static_cast<int>(std::lround(seconds * frequency));
    AudioClip* clip = AudioClip::Create(name, frames, channels, frequency);
    std::vector<float> data(static_cast<std::size_t>(frames) * channels);
    // The integer division i / channels gives the frame, so the channels of one frame hold the
    // same value: in stereo, samples 4 and 5 both belong to frame 2.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = 0.5f * std::sin(static_cast<float>(i / channels) * 0.3f);
    clip->SetData(data, 0);
    return clip;
}

// 16-bit (or other) PCM WAV bytes of a ramp, `frames` long.
inline std::vector<std::uint8_t> WavBytes(int frames, int channels = 1, int rate = 8000, int bits = 16, int format = 1) {
    std::vector<std::uint8_t> out;
    // WAV fields are little-endian; the shifts write the low byte first whatever the host's byte
    // order.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<std::uint8_t>(v)); out.push_back(static_cast<std::uint8_t>(v >> 8)); };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * bits / 8);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows it: 36 header bytes and the data. 100 mono 16-bit frames
    // give 200 data bytes and a size of 236.
    u32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(static_cast<std::uint16_t>(format));
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(static_cast<std::uint16_t>(bits));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(dataBytes);
    for (int i = 0; i < frames * channels; ++i) {
        // The ramp starts again every 100 samples and counts samples, not frames.
        const float v = -0.5f + static_cast<float>(i % 100) / 100.0f;  // -0.5 .. 0.49
        if (format == 3) {
            std::uint32_t b;
            // Copies the bit pattern of the float. Four bytes are written whatever bits says, so
            // format 3 needs bits to be 32.
            std::memcpy(&b, &v, 4);
            u32(b);
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so -0.5 becomes -64 + 128 = 64.
            out.push_back(static_cast<std::uint8_t>(std::lround(v * 127.0f) + 128));
        } else {
            // The 16-bit value moves to the top of a wider sample: for 24 bits it shifts by 8 and
            // leaves the low byte zero. A width below 16 would make the shift negative.
            const std::int32_t s = static_cast<std::int32_t>(std::lround(v * 32767.0)) << (bits - 16);
            for (int k = 0; k < bits / 8; ++k) out.push_back(static_cast<std::uint8_t>(s >> (8 * k)));
        }
    }
    return out;
}

// A folder of the test's own, emptied when it goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "audio-test-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the X marks in pattern. On
        // failure the path is left empty.
        m_path = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~TempFolder() {
        // With an error_code, remove_all reports a failure there and does not throw out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }
    std::string Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        auto p = std::filesystem::path(m_path) / relative;
        // Creates the folders in between, so a test can write "Sounds/hit.wav" straight away.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }
    std::string Write(const std::string& relative, const std::string& text) const {
        return Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

private:
    std::string m_path;
};

// A file that can't be opened gives an empty vector, not an error.
inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string GameAssets() { return GAME_ASSETS_DIR; }

class AudioTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so t must stay above audio for the
    // world to exist when the backend is installed.
    AudioTest() : t(RegisterAudioTypes), audio(RecordingAudioBackend::Install()) {}

    AudioSource* Source(AudioClip* clip, const std::string& name = "Speaker") {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        // The clip is set after the source has become enabled, so play on awake finds nothing to
        // start and the test begins in silence.
        s->clip(clip);
        return s;
    }

    TestWorld t;
    RecordingAudioBackend& audio;
};

}  // namespace platform::testing
