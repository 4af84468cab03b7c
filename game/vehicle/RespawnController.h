#pragma once
// Drops its object at a random start: x and z within StartingRange (its x and y ranges), height
// between StartingMinHeight and StartingMaxHeight. It does so on its first frame and whenever
// it collides with RespawnCollider (a floor under the yard, say); other hits leave it be.

#include "platform/render/Rect.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Collider;
}

class RespawnController : public platform::Behaviour {
    PLATFORM_OBJECT(RespawnController, platform::Behaviour)
public:
    float StartingMinHeight = 20.0f;
    float StartingMaxHeight = 40.0f;
    platform::Rect StartingRange{-5.0f, -5.0f, 10.0f, 10.0f};
    platform::Ref<platform::Collider> RespawnCollider;

    void Spawn();

    void Start() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
};
