#pragma once
// A half-line: an origin and a unit direction. Physics casts take it; a camera's screen ray
// is one of these too.

#include "platform/base/Vector3.h"

namespace platform {

struct Ray {
    Ray() = default;
    // The direction is normalised; a zero direction stays zero and hits nothing.
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
