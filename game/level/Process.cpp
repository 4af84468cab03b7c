/*
 * Eases a clip height towards the collected share each frame, then starts or stops a blink by the
 * height in use. isShan remembers whether the blink runs, so each change is made once.
 */
#include "game/level/Process.h"

#include "game/flow/MyGameManager.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/sprite2d/ClippedSprite.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

float Process::CollectedFraction() {
    const MyGameManager* gm = MyGameManager::GetInstance();
    if (gm->curLevelTotalNum <= 0) return 0.0f;
    // The clamp holds the bar at full when more is collected than required: 12 of 10 reads 1.
    return Mathf::Clamp01(static_cast<float>(gm->collectRubbishes.size()) / static_cast<float>(gm->curLevelTotalNum));
}

void Process::Awake() { sp = GetComponent<BaseSprite>(); }

void Process::Update() {
    // Closes a part of the gap each frame: with 0.02 s and a gap of 0.5 it moves 0.01, slowing as
    // it nears.
    rect.height = Mathf::Lerp(rect.height, CollectedFraction(), Time::deltaTime());
    if (ClippedSprite* clip = cs.get()) clip->clipRect(rect);
    BaseSprite* sprite = sp.get();
    if (sprite == nullptr) return;
    const float shown = cs ? cs->clipRect().height : rect.height;
    if (shown <= 0.05f) {
        if (isShan) return;
        isShan = true;
        classic::Tweens::To(sprite, 0.5f,
                            classic::Params().Prop("color", Color(1.0f, 1.0f, 1.0f, 0.0f)).Loops(-1, classic::LoopType::Yoyo));
    } else if (isShan) {
        isShan = false;
        // The endless tween must go first, or it would overwrite the white set next.
        classic::Tweens::Kill(sprite);
        sprite->color(Color::white());
    }
}
