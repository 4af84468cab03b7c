#pragma once
// One control point of a spline path: an object of its own (usually a child of the path), whose
// position is the point. Tools find the points as objects and read or move their transforms.

#include "platform/runtime/Component.h"

namespace platform {

class SplineControlPoint : public Component {
    PLATFORM_OBJECT(SplineControlPoint, Component)
public:
    // World position of the point.
    Vector3 position() const;
};

}  // namespace platform
