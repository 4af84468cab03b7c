#pragma once
// One-line experiments kept for reference: an overridable update (Test01_v2 and Test02_v2), an
// out-parameter and a small binary file round trip (Test03_v2), a five-second countdown on game
// time (Test05), a fixed collider size (Test0009) and a position table (AjustPos).

#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"

class Test01_v2 : public platform::Behaviour {
    PLATFORM_OBJECT(Test01_v2, platform::Behaviour)
public:
    virtual void UpadateAi();
};

class Test02_v2 : public Test01_v2 {
    PLATFORM_OBJECT(Test02_v2, Test01_v2)
public:
    void UpadateAi() override;
};

class Test03_v2 : public platform::Behaviour {
    PLATFORM_OBJECT(Test03_v2, platform::Behaviour)
public:
    inline static const std::string kTestFile = "d:\\test.txt";

    void Test02(int& a);
    // Writes 256 bytes (the 32-bit integer 100, then the float 2.34, little-endian, then zeros)
    // and reads both values back.
    void IOTest();

    void Start() override;
};

class Test05 : public platform::Behaviour {
    PLATFORM_OBJECT(Test05, platform::Behaviour)
public:
    void Start() override;

private:
    platform::Routine CountDown();
};

class Test0009 : public platform::Behaviour {
    PLATFORM_OBJECT(Test0009, platform::Behaviour)
public:
    void Start() override;
};

class AjustPos : public platform::Behaviour {
    PLATFORM_OBJECT(AjustPos, platform::Behaviour)
public:
    std::vector<platform::Vector3> poses;
    std::vector<platform::Ref<platform::Transform>> objs;
    bool flag = false;
    int count = 0;

    void Start() override { count = static_cast<int>(poses.size()); }
    void Update() override { flag = true; }
};
