/*
 * Mixes tones and noise into a buffer of samples, one sound at a time. AddTone and AddNoise
 * compute each sample, shape it with the envelope and hand it to Add, which sums it onto what is
 * already there, so sounds overlap freely and may exceed 1. SoftClip and Normalize then work on
 * the whole mix, so they belong after the last sound; Normalize goes last if its peak is to hold.
 */
#include "tools/soundsynth/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

namespace {
constexpr float kTwoPi = 6.28318530718f;

float Oscillate(Wave w, float phase) {  // phase in cycles, 0..1
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < 0.5f ? 0.8f : -0.8f;
        case Wave::Saw: return 2.0f * phase - 1.0f;
        case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    }
    return 0.0f;
}

// One-pole filter coefficient for a cutoff.
float Coefficient(float cutoff, int rate) { return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate)); }
}  // namespace

float Note(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// The release scales whatever level the attack and decay have reached, so even a very short note
// fades to zero at its end. With the default envelope and a length of 0.5, t = 0.475 gives 0.7 *
// 0.025 / 0.05 = 0.35. A stage of zero length is never entered, which avoids dividing by zero.
float Envelope::Level(float t, float length) const {
    if (t < 0.0f || t > length) return 0.0f;
    float level;
    if (t < attack) level = t / attack;
    else if (t < attack + decay) level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    else level = sustain;
    const float untilEnd = length - t;
    if (untilEnd < release) level *= untilEnd / release;
    return level;
}

Buffer::Buffer(int rate, float seconds, bool wrap)
    : m_rate(rate), m_wrap(wrap), m_samples(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f) {}

void Buffer::Add(std::int64_t index, float value) {
    const auto n = static_cast<std::int64_t>(m_samples.size());
    // In C++ the remainder of a negative index is negative, hence the second step: with n = 100,
    // -1 becomes 99. Without wrapping, samples outside the buffer are dropped.
    if (m_wrap) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) m_samples[static_cast<std::size_t>(index)] += value;
}

void Buffer::AddTone(float start, float length, const Tone& tone) {
    const std::int64_t first = std::lround(start * m_rate);
    const std::int64_t count = std::lround(length * m_rate);
    const float to = tone.to > 0.0f ? tone.to : tone.from;
    // A coefficient of 1 makes the filter output equal its input, so an unfiltered tone needs no
    // separate path.
    const float k = tone.lowpass > 0.0f ? Coefficient(tone.lowpass, m_rate) : 1.0f;
    float phase = 0.0f, filtered = 0.0f;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / m_rate;
        const float along = static_cast<float>(i) / static_cast<float>(std::max<std::int64_t>(count, 1));
        // Glides are exponential, as a pitch falls to the ear.
        float f = tone.from * std::pow(to / tone.from, along);
        if (tone.vibratoDepth > 0.0f) f *= 1.0f + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        // Phase is accumulated rather than computed from the time, so the wave stays continuous
        // while glide and vibrato change the pitch.
        phase += f / m_rate;
        phase -= std::floor(phase);
        const float raw = Oscillate(tone.wave, phase);
        filtered += k * (raw - filtered);
        Add(first + i, tone.amp * tone.env.Level(t, length) * filtered);
    }
}

void Buffer::AddNoise(float start, float length, float amp, const Envelope& env, float lowFrom, float lowTo, float highpass) {
    const std::int64_t first = std::lround(start * m_rate);
    const std::int64_t count = std::lround(length * m_rate);
    if (lowTo <= 0.0f) lowTo = lowFrom;
    const float kh = highpass > 0.0f ? Coefficient(highpass, m_rate) : 0.0f;
    float low = 0.0f, high = 0.0f;
    for (std::int64_t i = 0; i < count; ++i) {
        // The generator state lives in the buffer and runs on between calls, so adding, removing
        // or reordering noise changes the later noise too.
        m_noise = m_noise * 1664525u + 1013904223u;
        // The top 24 bits, which a float holds exactly, map to -1 up to just below 1.
        const float white = static_cast<float>(m_noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
        const float along = static_cast<float>(i) / static_cast<float>(std::max<std::int64_t>(count, 1));
        const float cutoff = lowFrom * std::pow(lowTo / lowFrom, along);
        low += Coefficient(cutoff, m_rate) * (white - low);
        // high follows the slow part of low, and subtracting it below leaves the high-pass result;
        // with kh at 0 it stays 0 and removes nothing.
        high += kh * (low - high);
        const float t = static_cast<float>(i) / m_rate;
        Add(first + i, amp * env.Level(t, length) * (low - high));
    }
}

void Buffer::AddKick(float start, float amp, float from, float to, float length) {
    Tone t;
    t.from = from;
    t.to = to;
    t.amp = amp;
    t.env = {0.002f, length * 0.8f, 0.0f, length * 0.2f};
    AddTone(start, length, t);
}

void Buffer::Normalize(float peak) {
    float most = 0.0f;
    for (float s : m_samples) most = std::max(most, std::abs(s));
    // A silent buffer has no peak to scale and would divide by zero.
    if (most <= 0.0f) return;
    for (float& s : m_samples) s *= peak / most;
}

void Buffer::SoftClip(float drive) {
    // Dividing by tanh(drive) keeps an input of 1 at 1 while quieter samples rise: with drive 2,
    // 0.5 becomes about 0.79.
    for (float& s : m_samples) s = std::tanh(drive * s) / std::tanh(drive);
}

}  // namespace soundsynth
