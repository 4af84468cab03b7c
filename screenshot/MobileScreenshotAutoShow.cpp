/*
 * Runs the preview panel from opening to closing. ShowWithCheck loads the shot and sets a
 * countdown, which Update spends in automatic mode; the save and discard methods start the
 * animations directly. Both animations lead to EndAnimation, which closes the panel through
 * Hide(true) and then puts the moved, turned and shrunk picture back for the next shot. That reset
 * relies on the resting position, scale and mask colour recorded in Start.
 */
#include "screenshot/MobileScreenshotAutoShow.h"

#include <algorithm>
#include <cmath>

#include "core/TimeManager.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/tween/UiShortcuts.h"
#include "screenshot/MobileScreenshotBrowerButton.h"
#include "screenshot/MobileScreenshotElement.h"
#include "screenshot/MobileScreenshotManager.h"

using namespace platform;

namespace MobileScreenshot {

namespace {

// A rectangle of 300 by 400 gives 500. An empty one gives 0, which BeginSaveAnimation tests for
// before it divides.
float Diagonal(const RectTransform* rt) {
    if (rt == nullptr) return 0.0f;
    const Rect& r = rt->rect();
    return std::sqrt(r.width * r.width + r.height * r.height);
}

}  // namespace

void MobileScreenshotAutoShow::Reset() { gameObject()->name(GetShortTypeName(GetType().name())); }

void MobileScreenshotAutoShow::Start() {
    if (RectTransform* root = animationRoot.get()) {
        initLocalPosition = root->localPosition();
        initLocalScale = root->localScale();
        if (autoHide) {
            initLocalPosition = Vector3::zero();
            root->localPosition(initLocalPosition);
        }
    }
    if (Image* mask = bgMask.get()) initBgMaskColor = mask->color();
}

void MobileScreenshotAutoShow::SetButtonsActive(bool active) {
    for (const Ref<GameObject>& button : buttons)
        if (button) button->SetActive(active);
}

bool MobileScreenshotAutoShow::ShowWithCheck(const ScreenshotDataPtr& data) {
    if (!browerButton) browerButton = MobileScreenshotBrowerButton::Instance();
    if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(data)) return false;
    if (delayShow > 0) {
        // Only the activation waits for the delay; alpha, picture and countdown are set below at
        // once, so the panel is ready when it appears. The handle is tested again because the
        // object may be gone by then.
        Ref<GameObject> panel(gameObject());
        seq::DelayedCall(delayShow, [panel] {
            if (panel) panel->SetActive(true);
        }).SetTarget(this);
    } else {
        gameObject()->SetActive(true);
    }
    // Hide(true) leaves the alpha at 0, so a panel used a second time would stay invisible without
    // this.
    if (CanvasGroup* group = canvasGroup.get()) group->alpha(1.0f);
    if (MobileScreenshotElement* element = showElement.get()) element->Load(data);
    intervalLeft = autoHideShowDuration;
    if (autoHide) {
        // The default of 2 seconds thus keeps the shot up for 4 before Update starts the flight.
        intervalLeft = 2 * autoHideShowDuration;
        SetButtonsActive(false);
    }
    return true;
}

void MobileScreenshotAutoShow::Update() {
    if (setTimeScale) TimeManager::scale(0.0f);
    if (!autoHide) return;
    // Scaled time stands still while the game is stopped, so the countdown has to use the unscaled
    // delta.
    const float dt = Time::unscaledDeltaTime();
    if (intervalLeft > 0) {
        intervalLeft -= dt;
        if (intervalLeft <= 0) Hide(false);
        return;
    }
    CanvasGroup* group = canvasGroup.get();
    if (group == nullptr) {
        Hide(true);
        return;
    }
    // A frame counts for at most 0.02 seconds, so one long frame cannot swallow the fade: with the
    // default of 0.5 it takes off no more than 2 * 0.02 = 0.04. hideTweenDuration must not be 0.
    if (group->alpha() > 0) group->alpha(group->alpha() - (1 / hideTweenDuration) * std::min(dt, 0.02f));
    if (group->alpha() <= 0) Hide(true);
}

void MobileScreenshotAutoShow::Hide(bool withoutTween) {
    if (!withoutTween) {
        if (autoHide)
            BeginSaveAnimation();
        else
            intervalLeft = -1;
        return;
    }
    if (CanvasGroup* group = canvasGroup.get()) group->alpha(0.0f);
    gameObject()->SetActive(false);
    if (setTimeScale) TimeManager::scale(1.0f);
    // Without this the manager would go on refusing captures, because it drops requests while its
    // lock is held.
    if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->UnlockScreenshotProcess();
}

void MobileScreenshotAutoShow::SaveCurrentScreenshot() { BeginSaveAnimation(); }

void MobileScreenshotAutoShow::DiscardCurrentScreenshot() {
    const MobileScreenshotElement* element = showElement.get();
    // A failed deletion is only logged and the panel still closes. The false passed on below keeps
    // the shot out of the badge count.
    if (element != nullptr && !ScreenshotData::IsNullOrEmpty(element->data) && !Files::DeleteFile(element->data->path))
        Log::Error(Files::LastError(), static_cast<const Object*>(this));
    BeginHideAnimation(false);
}

void MobileScreenshotAutoShow::BeginSaveAnimation() {
    RectTransform* root = animationRoot.get();
    // With nothing to animate, the end is reached at once, so the lock is still released.
    if (root == nullptr) {
        EndAnimation(true);
        return;
    }
    const Vector3 D = saveAnimationDurationVector, R = saveAnimationRotationValueVector;
    float S = maxAnimationLocalScale;
    Vector3 P = Vector3::zero();
    const MobileScreenshotBrowerButton* button = browerButton.get();
    if (button != nullptr && button->gameObject()->activeInHierarchy()) {
        if (const RectTransform* target = button->rootTransform.get()) {
            P = target->position();
            const float l2 = Diagonal(root);
            // Aims at twice the button's size: diagonals of 100 and 1000 give 0.2, which lies
            // within 0.01 and the default 0.25. std::clamp needs maxAnimationLocalScale to be at
            // least 0.01.
            S = std::clamp(l2 > 0 ? 2 * Diagonal(target) / l2 : maxAnimationLocalScale, 0.01f, maxAnimationLocalScale);
        }
    } else if (const RectTransform* save = animationSavePosition.get()) {
        P = save->position();
    }
    const Vector3 start = animationSaveInitPosition ? animationSaveInitPosition->position() : root->position();
    seq::Scale(root, S, D.x).SetUpdate(true);
    seq::Rotate(root, Vector3(0, 0, R.x), D.x, seq::RotateMode::LocalAxisAdd).SetUpdate(true);
    seq::Move(root, start, D.x).SetUpdate(true);
    // By default the picture shrinks and tilts until 0.4, rests until 0.6, then moves and shrinks
    // until 1.35. The two turns share that last stretch, 0.25 and then 0.5 seconds, so D.z has to
    // exceed D.y.
    const float phase2 = D.x + 0.2f;
    seq::Move(root, P, D.z).SetDelay(phase2).SetEase(saveMoveTweenType).SetUpdate(true);
    seq::Scale(root, S * 0.125f, D.z).SetDelay(phase2).SetEase(saveMoveTweenType).SetUpdate(true);
    seq::Rotate(root, Vector3(0, 0, R.y), D.y, seq::RotateMode::LocalAxisAdd).SetDelay(phase2).SetEase(saveMoveTweenType).SetUpdate(true);
    Ref<MobileScreenshotAutoShow> self(this);
    seq::Rotate(root, Vector3(0, 0, R.z), D.z - D.y, seq::RotateMode::LocalAxisAdd)
        .SetDelay(phase2 + D.y)
        .SetEase(saveMoveTweenType)
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) self->EndAnimation(true);
        });
    HideBgAndButtons();
}

void MobileScreenshotAutoShow::BeginHideAnimation(bool saveFlag) {
    RectTransform* root = animationRoot.get();
    const RectTransform* away = animationHidePosition.get();
    if (root == nullptr || away == nullptr) {
        EndAnimation(saveFlag);
        return;
    }
    Ref<MobileScreenshotAutoShow> self(this);
    seq::Move(root, away->position(), autoHideShowDuration / 2).SetUpdate(true).OnComplete([self, saveFlag] {
        if (self) self->EndAnimation(saveFlag);
    });
    HideBgAndButtons();
}

void MobileScreenshotAutoShow::HideBgAndButtons() {
    if (Image* mask = bgMask.get()) seq::Fade(mask, 0.0f, autoHideShowDuration / 4).SetUpdate(true);
    SetButtonsActive(false);
}

void MobileScreenshotAutoShow::EndAnimation(bool addElementFlag) {
    Log::Info("EndShowAnimation");
    if (addElementFlag) MobileScreenshotBrowerButton::AddElementCount(1);
    // The panel is hidden before the picture jumps back, so the jump is not seen.
    Hide(true);
    SetButtonsActive(true);
    if (Image* mask = bgMask.get()) mask->color(initBgMaskColor);
    if (RectTransform* root = animationRoot.get()) {
        // The flight's other tweens end in this same frame; none may write after the reset.
        seq::Kill(root);
        root->localPosition(initLocalPosition);
        root->localScale(initLocalScale);
        root->localRotation(Quaternion::identity());
    }
}

}  // namespace MobileScreenshot
