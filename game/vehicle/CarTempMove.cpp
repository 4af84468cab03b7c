/*
 * Nothing moves until Move is called: it starts an endless turn on each wheel object and gives the
 * path follower its speed. Update then polls the follower's position and destroys the whole object
 * from 0.99 on, so no arrival event is needed.
 */
#include "game/vehicle/CarTempMove.h"

#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/physics/SplineFollower.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

void CarTempMove::Start() { fs = GetComponent<SplineFollower>(); }

void CarTempMove::Move() {
    Log::Info("dfaafafa");
    for (const Ref<GameObject>& w : wheels) {
        if (!w) continue;
        classic::Tweens::To(w->transform(), 1.0f,
                            classic::Params()
                                .Prop("localRotation", Vector3(0.0f, 0.0f, 180.0f), true)
                                .Loops(-1, classic::LoopType::Incremental)
                                .Ease(classic::EaseType::Linear));
    }
    // Looked up again in case the event calls Move before Start has filled fs.
    if (!fs) fs = GetComponent<SplineFollower>();
    if (SplineFollower* f = fs.get()) f->speed = 10.0f;
}

void CarTempMove::Update() {
    if (SplineFollower* f = fs.get(); f != nullptr && f->position >= 0.99f) Destroy(gameObject());
}
