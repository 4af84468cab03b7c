#pragma once
// A gate of a parking space: a thin trigger that times how long the vehicle's bed sensor (a
// collider tagged "CarBox") has stayed inside it. Each bed collider inside adds the fixed step
// on every physics step, so two of them count twice; one leaving resets the time.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class StopCube : public platform::Behaviour {
    PLATFORM_OBJECT(StopCube, platform::Behaviour)
public:
    // Seconds the bed sensor has stayed inside.
    float time = 0.0f;
    // The vehicle whose bed sensor entered last (its rigid body's object).
    platform::Ref<platform::GameObject> hitObject;

    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerStay(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;
};
