/*
 * Scans the path's control points for the smallest distance to the painted position and leaves the
 * result in the fields. Without a path the point is null and the distance stays at the largest
 * float, while temptransform keeps its earlier value.
 */
#include "game/machines/SplinePathCustom.h"

#include <limits>

#include "platform/physics/SplineControlPoint.h"
#include "platform/physics/SplinePath.h"
#include "platform/runtime/GameObject.h"

using namespace platform;

void SplinePathCustom::Reset() { targetSplinePath = GetComponent<SplinePath>(); }

void SplinePathCustom::CheckNearestPoint() {
    nearstPoint = nullptr;
    // Starting from the largest float lets the first point at an ordinary distance become the
    // candidate to beat.
    minDistance = std::numeric_limits<float>::max();
    SplinePath* path = targetSplinePath.get();
    if (path == nullptr) return;
    for (SplineControlPoint* point : path->GetControlPoints()) {
        distanceVector3 = point->position() - paintedPosition;
        const float distance = distanceVector3.magnitude();
        if (distance < minDistance) {
            nearstPoint = point;
            minDistance = distance;
            temptransform = point->transform();
        }
    }
}
