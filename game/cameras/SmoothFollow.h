#pragma once
// The chase camera: follows its vehicle from behind and above, turning and rising after it with
// damping, from one of its named presets ("Camera1", "Camera2", "Camera3"). A rig named
// "Camera2" belongs to the second vehicle slot (the object tagged "Car02"), any other to the
// first ("Car"); the level table switches the rig on when its slot drives the level and off when
// the other does.
//
// An optional child "AnchorPoint" eases towards the preset's position and rotation offsets
// (where the camera itself hangs inside the rig).

#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Transform;
}

struct SmoothFollowData {
    std::string name = "Camera";
    float distance = 10.0f;
    float height = 5.0f;
    float rotationDamping = 0.0f;
    float heightDamping = 0.0f;
    float distanceScale = 1.0f;
    float angleOffset = 0.0f;  // degrees added to the target's yaw
    platform::Vector3 positionOffset;
    platform::Vector3 rotationOffset;  // Euler degrees
    bool isDetectWall = false;
};

enum class SmoothFollowUpdateType { PerFrame = 0, AfterFrame = 1, PhysicsStep = 2 };

class SmoothFollow : public platform::Behaviour {
    PLATFORM_OBJECT(SmoothFollow, platform::Behaviour)
public:
    SmoothFollowUpdateType updateType = SmoothFollowUpdateType::PhysicsStep;
    std::string cameraName = "Camera1";
    platform::Ref<platform::Transform> target;
    float distance = 10.0f;
    float height = 5.0f;
    float rotationDamping = 0.0f;
    float heightDamping = 0.0f;
    float distanceScale = 1.0f;
    float angleOffset = 0.0f;
    platform::Vector3 positionOffset;
    platform::Vector3 rotationOffset;
    bool isDetectWall = false;
    std::vector<SmoothFollowData> cameraList;

    // Copies the first preset of that name into the live values; logs and keeps the view when
    // there is none.
    void ChangeCameraByName(const std::string& getCameraName);
    // The first preset of that name, or nullptr.
    SmoothFollowData* ReturnCamera(const std::string& getCameraName);
    void FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData);
    void FadeChange();
    // One follow step; with ignoreTimedeltaTime the rig takes the wanted pose at once.
    void UpdateCamera(bool ignoreTimedeltaTime);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void Apply(const SmoothFollowData& data);
    void Step(bool ignoreTimedeltaTime, float t);

    platform::Ref<platform::Transform> AnchorPoint;
    bool m_anchorLooked = false;
    bool m_hasSave = false;
    SmoothFollowData sfdsave;
};
