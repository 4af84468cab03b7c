#pragma once
// A frame-rate overlay for development builds: counts frames over half-second intervals of
// real time and shows the rate with two decimals. It starts hidden (scaled to nothing); a
// developer scales it up in the scene to see it.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/TextMesh.h"

class ShowFPS : public platform::Behaviour {
    PLATFORM_OBJECT(ShowFPS, platform::Behaviour)
public:
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0.0f;
    int i_Frames = 0;
    float f_Fps = 0.0f;
    platform::Ref<platform::TextMesh> fpsText;

    void Start() override;
    void Update() override;
};
