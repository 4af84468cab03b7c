/*
 * Each physics step compares the body's squared speed with squares worked out beforehand, which
 * avoids a square root, then sets the drag and cuts the velocity if it is over the cap. Awake
 * keeps the body's own drag as the lower end of the climb. Initialize takes new limits and
 * refreshes the squares, which a start or full speed written straight to its field would not do.
 */
#include "game/vehicle/SimpleVelocityLimiter.h"

#include "game/flow/GameData.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void SimpleVelocityLimiter::ComputeSquares() {
    sqrDragStartVelocity = dragStartVelocity * dragStartVelocity;
    sqrDragVelocityRange = dragMaxVelocity * dragMaxVelocity - sqrDragStartVelocity;
    sqrMaxVelocity = m_maxVelocity * m_maxVelocity;
}

void SimpleVelocityLimiter::Initialize(float start, float max, float cap, float drag) {
    dragStartVelocity = start;
    dragMaxVelocity = max;
    m_maxVelocity = cap;
    maxDrag = drag;
    ComputeSquares();
}

void SimpleVelocityLimiter::Awake() {
    if (CompareTag("Car"))
        m_maxVelocity = 7.0f;
    else if (CompareTag("Car02"))
        m_maxVelocity = 9.0f;
    rb = GetComponent<Rigidbody>();
    if (rb)
        originalDrag = rb->drag();
    else
        Log::Warning("SimpleVelocityLimiter: no rigid body on this object", this);
    ComputeSquares();
}

void SimpleVelocityLimiter::FixedUpdate() {
    Rigidbody* body = rb.get();
    if (body == nullptr || GameData::isStop) return;
    const Vector3 v = body->velocity();
    const float sqr = v.sqrMagnitude();
    if (sqr > sqrDragStartVelocity) {
        // A start speed equal to the drag's full speed leaves no range: full drag at once.
        const float t = sqrDragVelocityRange > 0.0f ? (sqr - sqrDragStartVelocity) / sqrDragVelocityRange : 1.0f;
        // The climb follows squared speed: from 4 to 8 m/s, a speed of 6 gives t = (36 - 16) / 48
        // = 0.42, not 0.5.
        body->drag(Mathf::Lerp(originalDrag, maxDrag, t));
        if (sqr > sqrMaxVelocity) body->velocity(v.normalized() * m_maxVelocity);
    } else {
        body->drag(originalDrag);
    }
}
