/*
 * Hides the label and the picture in Start; OpenBox then starts the clip and a coroutine that
 * reveals them later, handing it the duration through deltaTime.
 */
#include "game/classic/StartSurfaceButtonControl.h"

#include "platform/runtime/Transform.h"
#include "platform/sprite2d/SpriteAnimator.h"
#include "platform/sprite2d/SpriteMeshComponent.h"
#include "platform/tween/NamedTween.h"

using namespace platform;

void StartSurfaceButtonControl::Start() {
    if (animator) animator->Stop();
    if (t_Pic) t_Pic->transform()->localScale(Vector3::zero());
    if (t_txt) t_txt->transform()->localScale(Vector3::zero());
}

float StartSurfaceButtonControl::OpenBox(float time) {
    deltaTime = time;
    if (animator) animator->Play("Open");
    StartCoroutine(Reveal());
    return time;
}

Routine StartSurfaceButtonControl::Reveal() {
    // With deltaTime 1 the parts appear at 0.5 s and their tweens run until 1.5 s.
    co_await WaitForSeconds(0.5f * deltaTime);
    if (t_txt) {
        GameObject* label = t_txt->gameObject();
        label->transform()->localScale(Vector3::one());
        named::MoveFrom(label, named::Hash{{"position", label->transform()->position() + Vector3(0.0f, 0.08f, 0.0f)}, {"time", deltaTime}});
    }
    if (t_Pic) {
        GameObject* picture = t_Pic->gameObject();
        // Full scale is set first because ScaleFrom ends at the scale the object has when the
        // tween is made.
        picture->transform()->localScale(Vector3::one());
        named::ScaleFrom(picture, named::Hash{{"scale", Vector3::zero()}, {"time", deltaTime}});
    }
}
