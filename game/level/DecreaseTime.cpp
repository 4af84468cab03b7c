/*
 * Runs two separate tweens from the label's start, one on its position and one on its text colour;
 * the end of the colour tween destroys the whole object.
 */
#include "game/level/DecreaseTime.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/TextMesh.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

void DecreaseTime::DestorySelf() { Destroy(gameObject()); }

void DecreaseTime::Start() {
    classic::Tweens::To(transform(), 0.5f, classic::Params().Prop("position", Vector3(0.0f, 1.0f, 0.0f), true));
    // The callback runs after Start has returned, so it holds a Ref and tests it: the label may be
    // gone by then.
    Ref<DecreaseTime> self(this);
    auto done = [self] {
        if (DecreaseTime* d = self.get()) d->DestorySelf();
    };
    TextMesh* text = GetComponentInChildren<TextMesh>();
    // Without a text no fade would ever end, so the label goes at once.
    if (text == nullptr) {
        done();
        return;
    }
    classic::Tweens::To(text, 1.0f,
                        classic::Params()
                            .Prop("color", Color(1.0f, 0.0f, 0.0f, 0.0f))
                            .UpdateMode(classic::UpdateType::TimeScaleIndependentUpdate)
                            .OnComplete(done));
}
