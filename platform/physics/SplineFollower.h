#pragma once
// Moves its object along a spline path: `position` is how far along it is (0 the start, 1 the
// end, a fraction of the path's length), `speed` how fast it goes in world units per second of
// scaled game time, `direction` which way. At an end it stops, starts over from the other end
// (Loop) or turns round (PingPong). With rotateAlongPath its forward axis follows the path's
// direction of travel. On a path of fewer than two points it stays where it is.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {

class SplinePath;

enum class SplineDirection { Forward = 0, Backward = 1 };
enum class SplineEndBehaviour { Stop = 0, Loop = 1, PingPong = 2 };

class SplineFollower : public Behaviour {
    PLATFORM_OBJECT(SplineFollower, Behaviour)
public:
    Ref<SplinePath> path;
    float speed = 1.0f;
    float position = 0.0f;
    SplineDirection direction = SplineDirection::Forward;
    SplineEndBehaviour endBehaviour = SplineEndBehaviour::Stop;
    bool rotateAlongPath = true;

    // Whether it came to rest at an end (Stop); a new speed or direction sets it going again.
    bool atEnd() const;

    void Start() override;
    void Update() override;
    // Moves by `dt` seconds and places the object (Update does it with the scaled frame time).
    void Advance(float dt);
    // Puts the object where `position` says, without moving along.
    void Place();
};

}  // namespace platform
