#pragma once
// Follow and look-at experiments around a vehicle: Test01 stands where the vehicle stands,
// Test02 turns smoothly to face it, Test03 keeps one object on another.

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class Car;

class Test01 : public platform::Behaviour {
    PLATFORM_OBJECT(Test01, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> obj;
    platform::Ref<Car> car;
    // Where it stood on its first frame.
    platform::Vector3 aa;

    void Start() override;
    void Update() override;
};

class Test02 : public platform::Behaviour {
    PLATFORM_OBJECT(Test02, platform::Behaviour)
public:
    platform::Ref<Car> car;
    platform::Vector3 aa;
    platform::Ref<platform::GameObject> ooo;

    void Start() override;
    void Update() override;
};

class Test03 : public platform::Behaviour {
    PLATFORM_OBJECT(Test03, platform::Behaviour)
public:
    platform::Ref<Car> car;
    platform::Ref<platform::GameObject> ooo;
    platform::Ref<platform::GameObject> obj;

    void Update() override;
};
