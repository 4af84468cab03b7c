#pragma once
// The orbit camera: looks at the driven vehicle from fixed angles chosen per level (or by the
// view buttons), and follows the vehicle's position.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

class SmoothFollow_C : public platform::Behaviour {
    PLATFORM_OBJECT(SmoothFollow_C, platform::Behaviour)
public:
    inline static platform::Ref<SmoothFollow_C> instance;
    platform::Ref<platform::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    float modify_y = 0.0f;   // yaw from the target's, degrees
    float modify_x = 10.0f;  // pitch, degrees
    float modify_distance = 0.0f;

    void Start() override;
    void LateUpdate() override;

    static void ResetStatics() { instance = {}; }

private:
    void Place(float pitch, float yaw, float dist);
    platform::Ref<platform::Transform> mTransform;
    float oldDistance = 0.0f;
    platform::Ref<platform::Camera> camera;
};
