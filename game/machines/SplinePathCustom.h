#pragma once
// An editor aid for laying spline paths: finds the control point of the path on its object
// that lies nearest a painted position. Of two points equally near, the earlier one wins.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

namespace platform {
class SplineControlPoint;
class SplinePath;
}  // namespace platform

class SplinePathCustom : public platform::Behaviour {
    PLATFORM_OBJECT(SplinePathCustom, platform::Behaviour)
public:
    platform::Vector3 paintedPosition{-10000000.0f, 0.0f, 0.0f};
    platform::Ref<platform::SplinePath> targetSplinePath;
    platform::Ref<platform::SplineControlPoint> nearstPoint;
    float minDistance = 0.0f;
    platform::Vector3 distanceVector3;
    platform::Ref<platform::Transform> temptransform;

    void CheckNearestPoint();

    // When added in the editor: the path on the same object.
    void Reset() override;
};
