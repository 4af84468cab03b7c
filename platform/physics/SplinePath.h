#pragma once
// A path through control points: a Catmull-Rom curve that passes through every point in order,
// open (from the first point to the last) or closed (back to the first). Positions and tangents
// are asked for by a fraction of the path's length from 0 to 1, so equal steps of that fraction
// are equal distances along the curve, and a follower at a fixed speed moves evenly.
//
// The control points are the SplineControlPoint objects listed in `controlPoints`, or, when
// that list is empty, those on the path's direct children in sibling order. Moving a point
// reshapes the path the next time it is asked. With fewer than two points there is no curve:
// the length is 0 and every position is the one point (or the path's own position).

#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace platform {

class SplineControlPoint;

class SplinePath : public Component {
    PLATFORM_OBJECT(SplinePath, Component)
public:
    bool closed = false;
    std::vector<Ref<SplineControlPoint>> controlPoints;

    // The points in path order (the live ones).
    std::vector<SplineControlPoint*> GetControlPoints() const;
    int controlPointCount() const { return static_cast<int>(GetControlPoints().size()); }

    // World length of the curve.
    float length() const;
    // World position at a fraction of the length (clamped to 0..1; a closed path wraps).
    Vector3 GetPosition(float t) const;
    // Unit direction of travel there (forward along the path).
    Vector3 GetTangent(float t) const;

private:
    struct Sample {
        float distance;  // from the start of the path
        int segment;
        float u;         // 0..1 within the segment
    };
    // Brings the length table up to date with the points' positions.
    void Refresh() const;
    void Locate(float t, int& segment, float& u) const;
    Vector3 Evaluate(int segment, float u) const;
    Vector3 Derivative(int segment, float u) const;
    void SegmentPoints(int segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const;
    int SegmentCount() const;

    mutable std::vector<Vector3> m_points;
    mutable std::vector<Sample> m_samples;
    mutable bool m_closedBuilt = false;
    mutable float m_length = 0.0f;
};

}  // namespace platform
