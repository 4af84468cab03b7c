#pragma once
// A piece of rubbish: pressed down by the constant force on it (so it settles quickly in a
// bucket or the box) and white until something starts its blink, which alternates grey and
// white every 0.6 s of game time.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class MeshRenderer;
}

class Rubbish : public platform::Behaviour {
    PLATFORM_OBJECT(Rubbish, platform::Behaviour)
public:
    void ShowColor01();
    void ShowColor02();

    void Start() override;

private:
    void Paint(float grey);
    platform::Ref<platform::MeshRenderer> mr;
};
