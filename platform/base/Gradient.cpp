/*
 * Looks up colour and alpha in two separate key lists and joins the results into one colour. The
 * setters sort each list and fill an empty one, and the sampling code relies on both: it reads the
 * first and last key and runs a binary search without checking.
 */
#include "platform/base/Gradient.h"

#include <algorithm>

#include "platform/base/Mathf.h"

namespace platform {

namespace {

// Evaluates one channel list (colours or alphas) at t; Key has .time, Get reads its value.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
    // These two exits leave t strictly between the first and last key times, so the search below
    // finds neither begin nor end and next - 1 is a real key.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // First key at or after t.
    const auto next =
        std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float value) { return k.time < value; });
    if (next->time == t || mode == GradientMode::Fixed) return get(*next);
    const Key& k0 = *(next - 1);
    const float span = next->time - k0.time;
    // With keys at 0.25 and 0.75, t = 0.375 gives 0.125 / 0.5 = 0.25, a quarter of the way to the
    // later key.
    const float f = span > 0.0f ? (t - k0.time) / span : 1.0f;
    const Value a = get(k0);
    const Value b = get(*next);
    return a + (b - a) * f;
}

}  // namespace

Gradient::Gradient()
    : m_colorKeys{GradientColorKey(Color::white(), 0.0f), GradientColorKey(Color::white(), 1.0f)},
      m_alphaKeys{GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(1.0f, 1.0f)} {}

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color c = Sample<GradientColorKey, Color>(m_colorKeys, t, m_mode,
                                              [](const GradientColorKey& k) { return k.color; });
    c.a = Sample<GradientAlphaKey, float>(m_alphaKeys, t, m_mode, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    this->colorKeys(std::move(colorKeys));
    this->alphaKeys(std::move(alphaKeys));
}

void Gradient::colorKeys(std::vector<GradientColorKey> keys) {
    if (keys.empty()) keys.emplace_back(Color::white(), 0.0f);
    // Stable, so keys that share a time keep the caller's order and make a hard step: blending
    // arrives at the first of them and leaves from the last.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    m_colorKeys = std::move(keys);
}

void Gradient::alphaKeys(std::vector<GradientAlphaKey> keys) {
    if (keys.empty()) keys.emplace_back(1.0f, 0.0f);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
    m_alphaKeys = std::move(keys);
}

}  // namespace platform
