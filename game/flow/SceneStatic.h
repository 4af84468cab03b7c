#pragma once
// Combines the static meshes under its object for batched drawing when the scene starts.

#include "platform/runtime/Behaviour.h"

class SceneStatic : public platform::Behaviour {
    PLATFORM_OBJECT(SceneStatic, platform::Behaviour)
public:
    void Start() override;
};
