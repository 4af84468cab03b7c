#pragma once
// A blinking warning light: red for 0.6 s, its dark resting colour for 0.6 s, endlessly, on
// game time (the blink pauses with the game).

#include "platform/base/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class MeshRenderer;
}

class Shan : public platform::Behaviour {
    PLATFORM_OBJECT(Shan, platform::Behaviour)
public:
    void ShowColor01();
    void ShowColor02();

    void Start() override;

private:
    void Paint(const platform::Color& c);
    platform::Ref<platform::MeshRenderer> mr;
    platform::Color color;
};
