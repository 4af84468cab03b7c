#pragma once
// A texture-scroll experiment on a truck's material: the main texture's offset climbs by
// `speed` each frame and wraps to 0 at 1 (so a whole-number speed leaves it standing).

#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Material;
}

class Test_truck : public platform::Behaviour {
    PLATFORM_OBJECT(Test_truck, platform::Behaviour)
public:
    platform::Ref<platform::Material> aa;
    float speed = 1.0f;
    platform::Vector2 materialOffset;

    void Start() override;
    void Update() override;
};
