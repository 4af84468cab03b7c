/*
 * Runs the arm as a chain of tweens in which the end of each swing starts the opposite one, giving
 * a 14 s cycle without an Update.
 */
#include "game/level/StopPole.h"

#include "platform/tween/ClassicTween.h"

using namespace platform;

void StopPole::Start() {
    mTransform = transform();
    UpTween();
}

void StopPole::UpTween() { Swing(isRotated ? Vector3(0.0f, 90.0f, 180.0f) : Vector3(0.0f, -90.0f, 0.0f), true); }

void StopPole::DownTween() { Swing(isRotated ? Vector3(0.0f, 0.0f, 180.0f) : Vector3::zero(), false); }

void StopPole::Swing(const Vector3& to, bool up) {
    Transform* arm = mTransform.get();
    if (arm == nullptr) return;
    // The callback holds a Ref instead of the bare pointer, so the chain ends if the pole is gone
    // when a tween completes.
    Ref<StopPole> self(this);
    classic::Tweens::To(arm, 2.0f, classic::Params().Prop("localRotation", to).Delay(5.0f).OnComplete([self, up] {
        if (StopPole* pole = self.get()) up ? pole->DownTween() : pole->UpTween();
    }));
}
