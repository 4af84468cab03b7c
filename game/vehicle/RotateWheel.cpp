/*
 * Start hands the transform to one endless linear tween, so no per-frame code is needed; each
 * one-second loop carries on where the last ended.
 */
#include "game/vehicle/RotateWheel.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

void RotateWheel::Start() {
    classic::Tweens::To(transform(), 1.0f,
                        classic::Params()
                            .Prop("localRotation", Vector3(180.0f, 0.0f, 0.0f))
                            .Loops(-1, classic::LoopType::Incremental)
                            .Ease(classic::EaseType::Linear));
}
