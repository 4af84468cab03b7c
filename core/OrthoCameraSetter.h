#pragma once
// Sets up the camera on its object for a pixel-true orthographic view of a reference screen:
// one world unit per reference pixel, the world origin at the lower left of the view.

#include "platform/base/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class OrthoCameraSetter : public platform::Behaviour {
    PLATFORM_OBJECT(OrthoCameraSetter, platform::Behaviour)
public:
    int targetWidth = 1024;
    int targetHeight = 768;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Transform> cachedTransform;

    // The reference size of the setter that started last; (0, 0) before any.
    static platform::Vector2 screenSize() { return screenSize_; }
    inline static platform::Vector2 screenSize_;

    void Start() override;

    static void ResetStatics() { screenSize_ = platform::Vector2::zero(); }
};
