/*
 * Opens and closes the pause panel while play stands still. There are two ways out: the continue
 * button removes the screen at once, while Hide slides the panel away first and leaves the rest to
 * HideComplete. Both put the time scale back to 1 before destroying the object.
 */
#include "game/screens/UI_Pause.h"

#include "core/TimeManager.h"
#include "game/flow/MyGameManager.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

namespace {
// Unscaled time keeps these tweens moving even at a time scale of 0.
classic::Params RealTime() { return classic::Params().UpdateMode(classic::UpdateType::TimeScaleIndependentUpdate); }
}  // namespace

void UI_Pause::Awake() { StopPlayAndPlace(); }

void UI_Pause::PressContinueBtn(ClickableItem* item) {
    if (item != nullptr) item->enabled(false);
    Log::Info("PressContinueBtn", this);
    if (TimeManager::scale() != 1.0f) TimeManager::scale(1.0f);
    // The wheel sets the drag flag again on its next frame.
    Destroy(gameObject());
}

void UI_Pause::Show() {
    if (!itemObj) return;
    classic::Tweens::To(itemObj->transform(), 0.5f, RealTime().Prop("localPosition", Vector3(-4.3f, 0.0f, -0.5f)));
}

void UI_Pause::Hide() {
    // With no panel to slide, no tween would ever call HideComplete, so it is called directly.
    if (!itemObj) {
        HideComplete();
        return;
    }
    // The continue button can destroy the screen during the half-second slide; the callback then
    // finds an empty reference and does nothing.
    Ref<UI_Pause> self(this);
    classic::Tweens::To(itemObj->transform(), 0.5f, RealTime().Prop("localPosition", Vector3(-9.5f, 0.0f, -0.5f)).OnComplete([self] {
        if (UI_Pause* p = self.get()) p->HideComplete();
    }));
}

void UI_Pause::HideComplete() {
    if (TimeManager::scale() != 1.0f) TimeManager::scale(1.0f);
    MyGameManager::GetInstance()->SliderTouchIsActive = true;
    Destroy(gameObject());
}

void UI_Pause::ShowStar() {
    if (!star) return;
    Transform* t = star->transform();
    classic::Tweens::To(t, 1.5f, RealTime().Prop("localScale", Vector3(0.5f, 0.5f, 0.5f)).Loops(-1, classic::LoopType::YoyoInverse));
    // Adds 180 degrees per 2-second loop, so the star turns on without jumping back; linear easing
    // keeps the speed even from loop to loop.
    classic::Tweens::To(t, 2.0f,
                        RealTime()
                            .Prop("localEulerAngles", Vector3(0.0f, 0.0f, 180.0f), true)
                            .Loops(-1, classic::LoopType::Incremental)
                            .Ease(classic::EaseType::Linear));
}
