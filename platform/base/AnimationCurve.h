#pragma once
// A curve of keyframes evaluated by cubic Hermite interpolation: the custom eases of the
// interface tweens, and any value that should follow a hand-drawn shape over time.

#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per unit of time) arriving at and leaving the key. An infinite slope
    // makes the segment a step: it holds the earlier key's value until the next key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    // An empty curve, which evaluates to 0 everywhere.
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The value at time: Hermite between the keys around it, and the first or last key's
    // value before the first or after the last key.
    float Evaluate(float time) const;

    // Adds a key in time order; returns its index, or -1 (nothing added) when a key already
    // sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at index and keeps the keys in order; returns its new index, or -1
    // for a bad index or a time that another key already has.
    int MoveKey(int index, const Keyframe& key);
    // Out-of-range indices are ignored.
    void RemoveKey(int index);
    void ClearKeys() { m_keys.clear(); }

    const std::vector<Keyframe>& keys() const { return m_keys; }
    // Takes the keys in any order; they are kept sorted by time.
    void keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(m_keys.size()); }
    // Key at index (0 .. length() - 1).
    const Keyframe& operator[](int index) const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    int InsertSorted(const Keyframe& key);

    std::vector<Keyframe> m_keys;
};

}  // namespace platform
