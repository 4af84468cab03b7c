#pragma once
// Value tweens: a timeline plus a channel that reads the start through a getter and writes
// each eased value through a setter.
//
// Channels:
//   LerpChannel<T>   float, Vector2/3/4, Color: start + change * progress (relative, snapping,
//                    from, incremental loops)
//   EulerChannel     Euler angles in degrees, each axis the short way round or as given
//   SlerpChannel     a quaternion to another, the short way round
//   AxisAddChannel   turns added to a rotation about world or local axes
//   DeltaChannel     hands out the change since the last step (motion that adds to other motion)
// The end of a lerp or Euler channel is a value, or (End = EndAt<T>) worked out from the start
// value when the tween starts.
// A ValueTween holds one channel; MultiValueTween several that share one timeline.

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Mathf.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "platform/tween/TweenCore.h"

namespace platform::tween {

// Common face of the channels, for tweens that hold several.
class Channel {
public:
    virtual ~Channel() = default;
    virtual void Startup() = 0;
    // progress: the eased fraction of the loop; loops: whole loops to add (incremental).
    virtual void Apply(float progress, long long loops) = 0;
    virtual void ApplyFrom(bool relative) {}
    virtual void SetRelative(bool) {}
    virtual void SetSnapping(bool) {}
};

namespace detail {
inline float Snap(float v) { return Mathf::Round(v); }
inline Vector2 Snap(const Vector2& v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
inline Vector3 Snap(const Vector3& v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
inline Vector4 Snap(const Vector4& v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z), Mathf::Round(v.w)}; }
inline Color Snap(const Color& c) { return c; }  // colour channels are fractions: nothing to snap
template <class T>
const T& EndFrom(const T& end, const T&) {
    return end;
}
template <class T>
T EndFrom(const std::function<T(const T&)>& end, const T& start) {
    return end(start);
}
}  // namespace detail

// An end worked out from the value the tween starts from.
template <class T>
using EndAt = std::function<T(const T& start)>;

// The turn from one angle to another the short way: never more than half a turn, and exactly
// half a turn keeps the direction it was asked for (0 to -180 turns backwards).
inline float ShortTurn(float from, float to) {
    float c = std::fmod(to - from, 360.0f);
    if (c > 180.0f) c -= 360.0f;
    else if (c < -180.0f) c += 360.0f;
    return c;
}
inline Vector3 ShortTurn(const Vector3& from, const Vector3& to) {
    return {ShortTurn(from.x, to.x), ShortTurn(from.y, to.y), ShortTurn(from.z, to.z)};
}

template <class T, class End = T>
class LerpChannel final : public Channel {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    LerpChannel(Getter get, Setter set, End end) : m_set(std::move(set)), m_endInput(std::move(end)), m_get(std::move(get)) {}

    void Startup() override {
        if (m_fromApplied) return;
        m_start = m_get();
        const T endInput = detail::EndFrom(m_endInput, m_start);
        const T end = m_relative ? m_start + endInput : endInput;
        m_change = end - m_start;
    }
    void Apply(float progress, long long loops) override {
        T v = m_start + m_change * (progress + static_cast<float>(loops));
        if (m_snapping) v = detail::Snap(v);
        m_set(v);
    }
    void ApplyFrom(bool relative) override {
        const T current = m_get();
        const T endInput = detail::EndFrom(m_endInput, current);
        m_start = relative ? current + endInput : endInput;
        m_change = current - m_start;
        m_fromApplied = true;
        m_set(m_snapping ? detail::Snap(m_start) : m_start);
    }
    void SetRelative(bool v) override { m_relative = v; }
    void SetSnapping(bool v) override { m_snapping = v; }

    const T& start() const { return m_start; }
    const T& change() const { return m_change; }

private:
    // What every step reads comes first.
    Setter m_set;
    T m_start{};
    T m_change{};
    bool m_snapping = false;
    bool m_relative = false;
    bool m_fromApplied = false;
    End m_endInput;
    Getter m_get;
};

// Euler angles. Short way: each axis turns by the smallest angle to the end (never more than
// 180 degrees); otherwise the angles are interpolated as given, so 0 to 720 turns twice.
// Relative tweens always add the angles as given.
template <class End = Vector3>
class BasicEulerChannel final : public Channel {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    BasicEulerChannel(Getter get, Setter set, End end, bool shortWay)
        : m_get(std::move(get)), m_set(std::move(set)), m_endInput(std::move(end)), m_shortWay(shortWay) {}

    void Startup() override {
        if (m_fromApplied) return;
        m_start = m_get();
        const Vector3 endInput = detail::EndFrom(m_endInput, m_start);
        if (m_relative) {
            m_change = endInput;
        } else if (m_shortWay) {
            m_change = ShortTurn(m_start, endInput);
        } else {
            m_change = endInput - m_start;
        }
    }
    void Apply(float progress, long long loops) override {
        m_set(m_start + m_change * (progress + static_cast<float>(loops)));
    }
    void ApplyFrom(bool relative) override {
        const Vector3 current = m_get();
        const Vector3 endInput = detail::EndFrom(m_endInput, current);
        m_start = relative ? current + endInput : endInput;
        m_change = current - m_start;
        m_fromApplied = true;
        m_set(m_start);
    }
    void SetRelative(bool v) override { m_relative = v; }

private:
    Getter m_get;
    Setter m_set;
    End m_endInput;
    Vector3 m_start{};
    Vector3 m_change{};
    bool m_shortWay;
    bool m_relative = false;
    bool m_fromApplied = false;
};

using EulerChannel = BasicEulerChannel<>;

// From one rotation to another along the shorter arc; relative multiplies the end onto the
// start. Overshooting eases carry on past the end.
class SlerpChannel final : public Channel {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(Quaternion)>;

    SlerpChannel(Getter get, Setter set, Quaternion end) : m_get(std::move(get)), m_set(std::move(set)), m_endInput(end) {}

    void Startup() override {
        if (m_fromApplied) return;
        m_start = m_get();
        m_end = m_relative ? m_start * m_endInput : m_endInput;
    }
    void Apply(float progress, long long) override { m_set(Quaternion::SlerpUnclamped(m_start, m_end, progress)); }
    void ApplyFrom(bool relative) override {
        const Quaternion current = m_get();
        m_start = relative ? current * m_endInput : m_endInput;
        m_end = current;
        m_fromApplied = true;
        m_set(m_start);
    }
    void SetRelative(bool v) override { m_relative = v; }

private:
    Getter m_get;
    Setter m_set;
    Quaternion m_endInput;
    Quaternion m_start = Quaternion::identity();
    Quaternion m_end = Quaternion::identity();
    bool m_relative = false;
    bool m_fromApplied = false;
};

// Adds a turn of `euler` degrees to the rotation read at the start: about the axes of the
// frame the rotation lives in (world) or about the object's own axes (local). Always relative.
class AxisAddChannel final : public Channel {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(Quaternion)>;

    AxisAddChannel(Getter get, Setter set, Vector3 euler, bool worldAxes)
        : m_get(std::move(get)), m_set(std::move(set)), m_euler(euler), m_world(worldAxes) {}

    void Startup() override { m_start = m_get(); }
    void Apply(float progress, long long loops) override {
        const Quaternion turn = Quaternion::Euler(m_euler * (progress + static_cast<float>(loops)));
        m_set(m_world ? turn * m_start : m_start * turn);
    }

private:
    Getter m_get;
    Setter m_set;
    Vector3 m_euler;
    bool m_world;
    Quaternion m_start = Quaternion::identity();
};

// Hands out the change since the last step (of `amount` over the whole tween), so the motion
// adds to whatever else moves the value.
class DeltaChannel final : public Channel {
public:
    DeltaChannel(std::function<void(Vector3)> apply, Vector3 amount) : m_apply(std::move(apply)), m_amount(amount) {}
    void Startup() override { m_last = 0.0f; }
    void Apply(float progress, long long loops) override {
        const float total = progress + static_cast<float>(loops);
        const Vector3 delta = m_amount * (total - m_last);
        m_last = total;
        m_apply(delta);
    }

private:
    std::function<void(Vector3)> m_apply;
    Vector3 m_amount;
    float m_last = 0.0f;
};

// Progress of one loop through the ease, with the direction of yoyo loops.
inline float LoopProgress(const TweenCore& tween, float t, long long loopIndex) {
    if ((loopIndex & 1) != 0) {
        const LoopType type = tween.loopType();
        if (type == LoopType::Yoyo) return tween.EvaluateEaseAt(1.0f - t);
        if (type == LoopType::YoyoInverse) return 1.0f - tween.EvaluateEaseAt(t);
    }
    return tween.EvaluateEaseAt(t);
}

template <class C>
class ValueTween final : public TweenCore {
public:
    template <class... Args>
    explicit ValueTween(Args&&... args) : m_channel(std::forward<Args>(args)...) {}

    void SetRelative(bool v) override { m_channel.SetRelative(v); }
    void SetSnapping(bool v) override { m_channel.SetSnapping(v); }
    void ApplyFrom(bool relative) override { m_channel.ApplyFrom(relative); }

    C& channel() { return m_channel; }

protected:
    bool Startup() override {
        m_channel.Startup();
        return true;
    }
    void Render(double local, long long loopIndex) override {
        m_channel.Apply(LoopProgress(*this, LoopFraction(local), loopIndex),
                        loopType() == LoopType::Incremental ? loopIndex : 0);
    }

private:
    C m_channel;
};

// Several values on one timeline (one property list of the parameter-object face).
class MultiValueTween final : public TweenCore {
public:
    void Add(std::unique_ptr<Channel> c) { m_channels.push_back(std::move(c)); }
    bool empty() const { return m_channels.empty(); }

    void SetRelative(bool v) override {
        for (auto& c : m_channels) c->SetRelative(v);
    }
    void SetSnapping(bool v) override {
        for (auto& c : m_channels) c->SetSnapping(v);
    }
    void ApplyFrom(bool relative) override {
        for (auto& c : m_channels) c->ApplyFrom(relative);
    }

protected:
    bool Startup() override {
        for (auto& c : m_channels) c->Startup();
        return true;
    }
    void Render(double local, long long loopIndex) override {
        const float p = LoopProgress(*this, LoopFraction(local), loopIndex);
        const long long loops = loopType() == LoopType::Incremental ? loopIndex : 0;
        for (auto& c : m_channels) c->Apply(p, loops);
    }

private:
    std::vector<std::unique_ptr<Channel>> m_channels;
};

// A tween that writes nothing: a timer whose completion is the point (delayed calls).
class TimerTween final : public TweenCore {
protected:
    void Render(double, long long) override {}
};

}  // namespace platform::tween
