/*
 * Reads the point's world position from its transform, or a default vector without one.
 */
#include "platform/physics/SplineControlPoint.h"

#include "platform/runtime/Transform.h"

namespace platform {

Vector3 SplineControlPoint::position() const {
    Transform* t = transform();
    return t != nullptr ? t->position() : Vector3();
}

}  // namespace platform
