/*
 * Moves a camera rig behind a target in one routine, Step, which the three frame callbacks and
 * UpdateCamera share. updateType lets one of the callbacks through, so the rig advances once per
 * frame or physics step, with the matching time step. Step reads the live values, not the presets
 * in cameraList, which take effect when Apply copies them over. Start picks the target by tag, and
 * without a target Step does nothing.
 */
#include "game/cameras/SmoothFollow.h"

#include "game/flow/MyGameManager.h"
#include "platform/base/Mathf.h"
#include "platform/base/Quaternion.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {
constexpr const char* kNoSuchCamera = "没有这个名字的摄像头.";
}

void SmoothFollow::Apply(const SmoothFollowData& d) {
    cameraName = d.name;
    distance = d.distance;
    height = d.height;
    heightDamping = d.heightDamping;
    rotationDamping = d.rotationDamping;
    distanceScale = d.distanceScale;
    angleOffset = d.angleOffset;
    positionOffset = d.positionOffset;
    rotationOffset = d.rotationOffset;
    isDetectWall = d.isDetectWall;
}

void SmoothFollow::ChangeCameraByName(const std::string& getCameraName) {
    if (SmoothFollowData* d = ReturnCamera(getCameraName))
        Apply(*d);
    else
        Log::Info(kNoSuchCamera, this);
}

// The pointer leads into cameraList, so it is good only until that vector grows or is reassigned.
SmoothFollowData* SmoothFollow::ReturnCamera(const std::string& getCameraName) {
    for (SmoothFollowData& d : cameraList)
        if (d.name == getCameraName) return &d;
    return nullptr;
}

void SmoothFollow::FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData) {
    // Replaces every preset of that name, its name included; the live values stay as they are
    // until the preset is applied again.
    for (SmoothFollowData& d : cameraList)
        if (d.name == getCameraName) d = newData;
}

void SmoothFollow::FadeChange() {
    if (m_hasSave)
        Apply(sfdsave);
    else
        Log::Info(kNoSuchCamera, this);
}

void SmoothFollow::Start() {
    const bool second = gameObject()->name() == "Camera2";
    const int slot = second ? 2 : 1;
    if (GameObject* car = GameObject::FindWithTag(second ? "Car02" : "Car")) target = car->transform();
    const int driven = MyGameManager::GetInstance()->CurVehicleSlot();
    // 3 - slot is the other slot: 2 for 1 and 1 for 2. Any other driven value leaves the rig's
    // active state as it was.
    if (driven == slot)
        gameObject()->SetActive(true);
    else if (driven == 3 - slot)
        gameObject()->SetActive(false);
}

void SmoothFollow::Update() {
    if (updateType == SmoothFollowUpdateType::PerFrame) Step(false, Time::deltaTime());
}

void SmoothFollow::LateUpdate() {
    if (updateType == SmoothFollowUpdateType::AfterFrame) Step(false, Time::deltaTime());
}

void SmoothFollow::FixedUpdate() {
    if (updateType == SmoothFollowUpdateType::PhysicsStep) Step(false, Time::fixedDeltaTime());
}

void SmoothFollow::UpdateCamera(bool ignoreTimedeltaTime) { Step(ignoreTimedeltaTime, Time::deltaTime()); }

void SmoothFollow::Step(bool ignore, float t) {
    Transform* followed = target.get();
    if (followed == nullptr) return;

    if (Transform* anchor = AnchorPoint.get()) {
        const Quaternion wantedRotation = Quaternion::Euler(rotationOffset);
        if (ignore) {
            anchor->localPosition(positionOffset);
            anchor->localRotation(wantedRotation);
        } else {
            anchor->localPosition(Vector3::Lerp(anchor->localPosition(), positionOffset, 10.0f * t));
            anchor->localRotation(Quaternion::Lerp(anchor->localRotation(), wantedRotation, 10.0f * t));
        }
    } else if (!m_anchorLooked) {
        // Set before the search, so a rig without the child pays for one lookup only. A child
        // found here starts moving on the next step.
        m_anchorLooked = true;
        AnchorPoint = transform()->Find("AnchorPoint");
    }

    const float wantedYaw = followed->eulerAngles().y + angleOffset;
    const float wantedHeight = followed->position().y + height * distanceScale;
    float yaw = wantedYaw;
    float y = wantedHeight;
    if (!ignore) {
        // Zero damping keeps the current yaw and height. LerpAngle takes the short way round, so
        // going from 350 to 10 degrees is a turn of 20.
        yaw = Mathf::LerpAngle(transform()->eulerAngles().y, wantedYaw, rotationDamping * t);
        y = Mathf::Lerp(transform()->position().y, wantedHeight, heightDamping * t);
    }
    Vector3 position = followed->position() - (Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward()) * distance * distanceScale;
    // The yaw-only offset is level, so distance is measured along the ground and the height is set
    // separately.
    position.y = y;
    transform()->position(position);
    transform()->LookAt(followed);
}
