/*
 * Evaluates a smooth curve through control points by distance travelled rather than by raw curve
 * parameter. The public queries first call Refresh, which compares the live points with the cached
 * copies and, if they differ, rebuilds a table of cumulative distances. Locate then turns a
 * fraction of the length into a segment and a parameter within it, which Evaluate and Derivative
 * use. Those helpers read only the cached points, so they rely on Refresh having run.
 */
#include "platform/physics/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/SplineControlPoint.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace platform {

namespace {
// Samples per segment for the length table: a tenth of a percent along a hairpin.
constexpr int kSamplesPerSegment = 48;
}  // namespace

std::vector<SplineControlPoint*> SplinePath::GetControlPoints() const {
    std::vector<SplineControlPoint*> out;
    // A list with entries wins even if none of them is alive: the result is then empty and the
    // children are not searched.
    if (!controlPoints.empty()) {
        for (const auto& r : controlPoints)
            if (SplineControlPoint* p = r.get()) out.push_back(p);
        return out;
    }
    Transform* t = transform();
    if (t == nullptr) return out;
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (auto* p = t->GetChild(static_cast<int>(i))->gameObject()->GetComponent<SplineControlPoint>()) out.push_back(p);
    return out;
}

int SplinePath::SegmentCount() const {
    const int n = static_cast<int>(m_points.size());
    if (n < 2) return 0;
    // Closing adds the segment from the last point back to the first: 4 points make 3 segments
    // open and 4 closed.
    return m_closedBuilt ? n : n - 1;
}

void SplinePath::Refresh() const {
    const std::vector<SplineControlPoint*> pts = GetControlPoints();
    bool same = pts.size() == m_points.size() && closed == m_closedBuilt;
    for (std::size_t i = 0; same && i < pts.size(); ++i) same = pts[i]->position() == m_points[i];
    if (same && !(m_samples.empty() && m_points.size() >= 2)) return;
    m_points.clear();
    for (SplineControlPoint* p : pts) m_points.push_back(p->position());
    // The points and this flag must be stored before the sampling below, because SegmentCount and
    // Evaluate read them.
    m_closedBuilt = closed;
    m_samples.clear();
    m_length = 0.0f;
    const int segments = SegmentCount();
    if (segments == 0) return;
    // The entry at distance 0 gives Locate a start to interpolate from; an open path of 3 points
    // ends up with 1 + 2 * 48 = 97 samples.
    m_samples.push_back({0.0f, 0, 0.0f});
    Vector3 previous = Evaluate(0, 0.0f);
    for (int s = 0; s < segments; ++s)
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const float u = static_cast<float>(k) / kSamplesPerSegment;
            const Vector3 p = Evaluate(s, u);
            m_length += Vector3::Distance(previous, p);
            previous = p;
            m_samples.push_back({m_length, s, u});
        }
}

void SplinePath::SegmentPoints(int segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const {
    const int n = static_cast<int>(m_points.size());
    auto at = [&](int i) -> Vector3 {
        // Adding n before the second remainder handles negative indices: with 4 points, -1 becomes
        // 3.
        if (m_closedBuilt) return m_points[static_cast<std::size_t>(((i % n) + n) % n)];
        // Past the ends of an open path the curve goes on straight (mirrored neighbours).
        if (i < 0) return m_points[0] * 2.0f - m_points[1];
        if (i >= n) return m_points[static_cast<std::size_t>(n - 1)] * 2.0f - m_points[static_cast<std::size_t>(n - 2)];
        return m_points[static_cast<std::size_t>(i)];
    };
    p0 = at(segment - 1);
    p1 = at(segment);
    p2 = at(segment + 1);
    p3 = at(segment + 2);
}

Vector3 SplinePath::Evaluate(int segment, float u) const {
    Vector3 p0, p1, p2, p3;
    SegmentPoints(segment, p0, p1, p2, p3);
    const float u2 = u * u, u3 = u2 * u;
    // At u = 0 this reduces to p1 and at u = 1 to p2, so neighbouring segments meet at their
    // shared control point.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) * 0.5f;
}

Vector3 SplinePath::Derivative(int segment, float u) const {
    Vector3 p0, p1, p2, p3;
    SegmentPoints(segment, p0, p1, p2, p3);
    const float u2 = u * u;
    // The derivative by u of the polynomial in Evaluate; the two must change together. Its length
    // varies along the curve, so GetTangent normalizes it.
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * u) + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * u2)) * 0.5f;
}

void SplinePath::Locate(float t, int& segment, float& u) const {
    if (m_closedBuilt) {
        // On a closed path 1 wraps to 0, which is the same place.
        t = t - std::floor(t);
    } else {
        t = std::clamp(t, 0.0f, 1.0f);
    }
    const float target = t * m_length;
    // Finds the first sample at or beyond the target, so the target lies between it and the one
    // before.
    auto it = std::lower_bound(m_samples.begin(), m_samples.end(), target, [](const Sample& s, float d) { return s.distance < d; });
    if (it == m_samples.begin()) {
        segment = 0;
        u = 0.0f;
        return;
    }
    if (it == m_samples.end()) {
        segment = m_samples.back().segment;
        u = 1.0f;
        return;
    }
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    const float span = b.distance - a.distance;
    const float k = span > 0.0f ? (target - a.distance) / span : 0.0f;
    segment = b.segment;
    // A segment's end sample has u = 1 but also serves as the next one's start, where u is 0.
    // Between distance 10 at the end of segment 0 and 10.5 at u = 1/48 of segment 1, a target of
    // 10.25 gives u = 1/96; keeping 1 would run backwards through the segment.
    const float ua = a.segment == b.segment ? a.u : 0.0f;
    u = ua + (b.u - ua) * k;
}

float SplinePath::length() const {
    Refresh();
    return m_length;
}

Vector3 SplinePath::GetPosition(float t) const {
    Refresh();
    if (m_points.empty()) return transform() != nullptr ? transform()->position() : Vector3();
    if (SegmentCount() == 0) return m_points[0];
    int segment = 0;
    float u = 0.0f;
    Locate(t, segment, u);
    return Evaluate(segment, u);
}

Vector3 SplinePath::GetTangent(float t) const {
    Refresh();
    if (SegmentCount() == 0) return Vector3::forward();
    int segment = 0;
    float u = 0.0f;
    Locate(t, segment, u);
    const Vector3 d = Derivative(segment, u);
    // Coinciding control points can make the derivative zero, which has no direction to normalize.
    return d.sqrMagnitude() > 0.0f ? d.normalized() : Vector3::forward();
}

}  // namespace platform
