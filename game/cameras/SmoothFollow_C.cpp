/*
 * Keeps a camera at a set distance from its target, turned by yaw and pitch offsets added to the
 * target's own angles. Start publishes the shared instance, takes the target from the display,
 * loads the level's angles and jumps to the pose. LateUpdate then reads the offsets, which other
 * code may change through the instance, and eases towards them at the rate of rotationDamping.
 * Both end in Place.
 */
#include "game/cameras/SmoothFollow_C.h"

#include "game/flow/MyGameManager.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {
struct LevelView {
    float y;
    float x;
};

// The viewing angles of the levels that do not use the default (48, 41).
LevelView ViewOfLevel(int level) {
    // Each pair is yaw, then pitch, the reverse of Place's argument order.
    switch (level) {
        case 1: return {-31, 35};
        case 2: return {-19, 29};
        case 3:
        case 6: return {-21, 43};
        case 5: return {92, 58};
        case 7: return {118, 28};
        case 8: return {118, 40};
        case 9: return {60, 51};
        case 10: return {41, 57};
        case 11: return {1, 74};
        case 12: return {68, 58};
        case 13: return {29, 73};
        case 14: return {-32, 53};
        case 15: return {-1, 80};
        case 16: return {-38, 51};
        case 17: return {35, 52};
        case 18: return {43, 58};
        case 19: return {31, 53};
        default: return {48, 41};
    }
}
}  // namespace

// Needs a live target and mTransform already set; it checks neither.
void SmoothFollow_C::Place(float pitch, float yaw, float dist) {
    Transform* t = target.get();
    const Quaternion rotation = Quaternion::Euler(pitch, yaw, 0.0f);
    mTransform->position(t->position() - rotation * Vector3::forward() * dist);
    mTransform->LookAt(t);
}

void SmoothFollow_C::Start() {
    mTransform = transform();
    camera = GetComponent<Camera>();
    if (Camera* c = camera.get()) {
        c->farClipPlane = 100.0f;
        c->fieldOfView = 50.0f;
    }
    instance = this;
    if (UI_Game* display = UI_Game::instance.get())
        if (Car* car = display->carTarget.get()) target = car->transform();

    // modify_distance is added to this base: 30 with an offset of 2 gives 32.
    distance = oldDistance = 30.0f;
    const LevelView view = ViewOfLevel(MyGameManager::GetInstance()->curLevel);
    modify_y = view.y;
    modify_x = view.x;

    if (Transform* t = target.get()) {
        const Vector3 e = t->eulerAngles();
        distance = oldDistance + modify_distance;
        Place(e.x + modify_x, e.y + modify_y, distance);
    }
    // With no damping k is 0 in LateUpdate, so the camera holds its angles and distance and
    // follows position alone; changed offsets show once damping is above zero.
    rotationDamping = 0.0f;
}

void SmoothFollow_C::LateUpdate() {
    Transform* t = target.get();
    if (t == nullptr) return;
    const Vector3 e = t->eulerAngles();
    const Vector3 mine = mTransform->eulerAngles();
    const float k = rotationDamping * Time::deltaTime();
    const float yaw = Mathf::LerpAngle(mine.y, e.y + modify_y, k);
    const float pitch = Mathf::LerpAngle(mine.x, e.x + modify_x, k);
    distance = Mathf::Lerp(distance, oldDistance + modify_distance, k);
    Place(pitch, yaw, distance);
}
