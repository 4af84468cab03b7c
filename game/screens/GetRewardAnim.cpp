/*
 * Plays a reward text on a throwaway copy, so the original can be used again for the next reward.
 * PlayAnim makes the copy and moves it, and the end of that tween leads to Anim2, which fades and
 * destroys it.
 */
#include "game/screens/GetRewardAnim.h"

#include "platform/runtime/Instantiate.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/CanvasGroup.h"

using namespace platform;

void GetRewardAnim::PlayAnim() {
    Transform* text = targetText.get();
    if (text == nullptr) return;
    GameObject* copy = Instantiate(text->gameObject(), text->position(), text->rotation());
    if (copy == nullptr) return;
    copy->SetActive(true);
    copy->transform()->SetParent(text->parent(), true);
    copy->transform()->localScale(Vector3::one());
    // The tween may outlast this component or the copy, so the callback holds references it can
    // test instead of raw pointers. If the component is gone, the copy is destroyed without a
    // fade.
    Ref<GetRewardAnim> self(this);
    Ref<GameObject> floating(copy);
    // The target is a local position, so it is read after the copy has its parent. With the
    // defaults the copy rises 40 in 1.6 s and fades in 0.4 s.
    const Vector3 up = copy->transform()->localPosition() + Vector3(0.0f, moveOffset, 0.0f);
    seq::LocalMove(copy->transform(), up, animTime * 0.8f).SetUpdate(true).OnComplete([self, floating] {
        if (GetRewardAnim* anim = self.get())
            anim->Anim2(floating.get());
        else if (floating)
            Object::Destroy(floating.get());
    });
}

void GetRewardAnim::Anim2(GameObject* _targetText) {
    if (_targetText == nullptr) return;
    CanvasGroup* group = _targetText->GetComponent<CanvasGroup>();
    if (group == nullptr) group = _targetText->AddComponent<CanvasGroup>();
    Ref<GameObject> floating(_targetText);
    seq::Fade(group, 0.0f, animTime * 0.2f).SetUpdate(true).OnComplete([floating] {
        if (floating) Object::Destroy(floating.get());
    });
}
