#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, evaluated separately and combined.

#include <vector>

#include "platform/base/Color.h"

namespace platform {

struct GradientColorKey {
    Color color;  // alpha is ignored; alpha keys give it
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& c, float t) : color(c), time(t) {}
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode {
    Blend,  // linear blend between neighbouring keys
    Fixed,  // each key's value holds from the previous key up to and including its own time
};

class Gradient {
public:
    // Opaque white from 0 to 1: two white colour keys and two alpha keys of 1.
    Gradient();

    // The colour at time (clamped to 0..1).
    Color Evaluate(float time) const;

    // Keys may come in any order; they are kept sorted by time. An empty list leaves a
    // single white (or opaque) key, so the gradient always has something to show.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    void colorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
    void alphaKeys(std::vector<GradientAlphaKey> keys);

    GradientMode mode() const { return m_mode; }
    void mode(GradientMode m) { m_mode = m; }

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    GradientMode m_mode = GradientMode::Blend;
};

}  // namespace platform
