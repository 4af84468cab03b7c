#pragma once
// A tiny synthesiser: mono float buffers, oscillators with pitch glides, noise, envelopes and
// one-pole filters, written into a buffer at a time. Music writes wrap around the end of the
// buffer, so a note that rings past the last bar sounds at the start and the loop is seamless.

#include <cstdint>
#include <vector>

namespace soundsynth {

enum class Wave { Sine, Square, Saw, Triangle };

struct Envelope {
    float attack = 0.005f;   // seconds to full level
    float decay = 0.1f;      // seconds from full to the sustain level
    float sustain = 0.7f;    // level held until the release
    float release = 0.05f;   // seconds to silence at the end of the note
    float Level(float t, float length) const;
};

struct Tone {
    Wave wave = Wave::Sine;
    float from = 440.0f;   // Hz at the start
    float to = 0.0f;       // Hz at the end (0: no glide)
    float amp = 0.5f;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the pitch
    float lowpass = 0.0f;       // Hz; 0 leaves the tone as it is
    Envelope env;
};

class Buffer {
public:
    Buffer(int rate, float seconds, bool wrap = false);
    int rate() const { return m_rate; }
    float seconds() const { return static_cast<float>(m_samples.size()) / m_rate; }
    std::vector<float>& samples() { return m_samples; }
    const std::vector<float>& samples() const { return m_samples; }

    void AddTone(float start, float length, const Tone& tone);
    // White noise through a low-pass (and optional high-pass) filter, cutoffs gliding from
    // `lowFrom` to `lowTo` Hz over the sound.
    void AddNoise(float start, float length, float amp, const Envelope& env, float lowFrom, float lowTo = 0.0f,
                  float highpass = 0.0f);
    // A drum: a sine falling from `from` to `to` Hz with a fast decay.
    void AddKick(float start, float amp, float from = 140.0f, float to = 45.0f, float length = 0.25f);
    // Scales so that the loudest sample is `peak`.
    void Normalize(float peak);
    // Gentle saturation for a warmer, louder mix.
    void SoftClip(float drive);

private:
    void Add(std::int64_t index, float value);
    int m_rate;
    bool m_wrap;
    std::vector<float> m_samples;
    std::uint32_t m_noise = 0x12345678u;  // the same sounds on every run
};

// Frequency of a note: 69 is A4 (440 Hz).
float Note(int midi);

}  // namespace soundsynth
