/*
 * Each update turns speed and elapsed time into a fraction of the path's length, applies the end
 * behaviour and places the object at the new position. Start only places it, so the object is on
 * the path before it first moves.
 */
#include "platform/physics/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Quaternion.h"
#include "platform/physics/SplinePath.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace platform {

bool SplineFollower::atEnd() const {
    if (endBehaviour != SplineEndBehaviour::Stop) return false;
    return direction == SplineDirection::Forward ? position >= 1.0f : position <= 0.0f;
}

void SplineFollower::Start() { Place(); }

void SplineFollower::Update() { Advance(Time::deltaTime()); }

void SplineFollower::Advance(float dt) {
    SplinePath* p = path.get();
    if (p == nullptr || p->controlPointCount() < 2) return;
    const float len = p->length();
    if (len <= 0.0f) return;
    // Speed 5 for 0.1 s on a path 20 units long is a step of 0.025.
    const float step = speed * dt / len;
    float next = position + (direction == SplineDirection::Forward ? step : -step);
    switch (endBehaviour) {
        case SplineEndBehaviour::Stop:
            next = std::clamp(next, 0.0f, 1.0f);
            break;
        case SplineEndBehaviour::Loop:
            // The floor wraps both ways: 1.25 becomes 0.25 and -0.25 becomes 0.75.
            next -= std::floor(next);
            break;
        case SplineEndBehaviour::PingPong:
            // Bounce off each end, as often as the step goes past one.
            while (next > 1.0f || next < 0.0f) {
                if (next > 1.0f) {
                    // Mirrors the overshoot at 1. A value of 2.5 becomes -0.5 going backward, then
                    // 0.5 going forward again on the next pass.
                    next = 2.0f - next;
                    direction = SplineDirection::Backward;
                } else {
                    next = -next;
                    direction = SplineDirection::Forward;
                }
            }
            break;
    }
    position = next;
    Place();
}

void SplineFollower::Place() {
    SplinePath* p = path.get();
    Transform* t = transform();
    if (p == nullptr || t == nullptr || p->controlPointCount() < 2) return;
    t->position(p->GetPosition(position));
    if (!rotateAlongPath) return;
    Vector3 forward = p->GetTangent(position);
    // The tangent points from start to end, so it is flipped for backward travel.
    if (direction == SplineDirection::Backward) forward = forward * -1.0f;
    t->rotation(Quaternion::LookRotation(forward));
}

}  // namespace platform
