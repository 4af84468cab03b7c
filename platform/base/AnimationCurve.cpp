/*
 * Evaluates a curve through timed keys as cubic Hermite segments and edits its list of keys. Keys
 * enter m_keys through the sorting setter or InsertSorted, which keep them in time order, because
 * Evaluate finds its segment by binary search. Outside the keys the curve holds its end values,
 * and an empty curve gives 0.
 */
#include "platform/base/AnimationCurve.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { this->keys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With both inner tangents equal to this slope the cubic becomes a straight line: from (0, 0)
    // to (2, 4) the slope is 2, and time 1 gives 2.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    const Keyframe& first = m_keys.front();
    const Keyframe& last = m_keys.back();
    if (!(time > first.time)) return first.value;  // also catches NaN
    // Past these two checks `time` lies strictly between the end keys, so `next` below has a key
    // before it and is never the end.
    if (time >= last.time) return last.value;

    // First key strictly after time; the segment starts at the key before it.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;

    const float dt = k1.time - k0.time;
    // An infinite tangent makes a step that holds the earlier value up to the next key; in the
    // formula below it would give infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, so dt scales them.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::InsertSorted(const Keyframe& key) {
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // A key at a time already taken is refused and the curve stays as it was.
    if (at != m_keys.end() && at->time == key.time) return -1;
    const int index = static_cast<int>(at - m_keys.begin());
    m_keys.insert(at, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    // A new key follows the curve's current slope there, so adding it does not bend the curve.
    const float eps = 1e-4f;
    float slope = 0.0f;
    if (m_keys.size() >= 2 && time > m_keys.front().time && time < m_keys.back().time) {
        slope = (Evaluate(time + eps) - Evaluate(time - eps)) / (2.0f * eps);
    }
    return InsertSorted(Keyframe(time, value, slope, slope));
}

int AnimationCurve::AddKey(const Keyframe& key) { return InsertSorted(key); }

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    const Keyframe old = m_keys[static_cast<std::size_t>(index)];
    m_keys.erase(m_keys.begin() + index);
    const int at = InsertSorted(key);
    // The old key was taken out first so that a moved key may keep its own time; on a clash it
    // goes back to its old index.
    if (at < 0) {
        m_keys.insert(m_keys.begin() + index, old);
        return -1;
    }
    return at;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    m_keys.erase(m_keys.begin() + index);
}

void AnimationCurve::keys(std::vector<Keyframe> keys) {
    // Stable, so keys given with equal times keep their order.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_keys = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    assert(index >= 0 && index < length() && "AnimationCurve key index out of range");
    // Static, so the reference returned for an empty curve stays valid after the call.
    static const Keyframe kNone;
    if (m_keys.empty()) return kNone;
    return m_keys[static_cast<std::size_t>(std::clamp(index, 0, length() - 1))];
}

}  // namespace platform

