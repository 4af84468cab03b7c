/*
 * Keeps one badge count for the whole program in a static, mirrors it to PlayerPrefs and draws it
 * on the button that started last. Changes go through the static FreshElementCount(int), which
 * stores the number and then has the live button redraw itself through FreshElementCount(bool).
 * The argument's type alone picks the overload, so 0 means a count and false means a redraw with
 * tween.
 */
#include "screenshot/MobileScreenshotBrowerButton.h"

#include <algorithm>

#include "platform/base/KeyValueStore.h"
#include "platform/tween/SeqTween.h"
#include "platform/ui/Button.h"
#include "screenshot/MobileScreenshotManager.h"

using namespace platform;

namespace MobileScreenshot {

void MobileScreenshotBrowerButton::ResetStatics() {
    _instance.Reset();
    elementCount = 0;
    s_countRead = false;
}

void MobileScreenshotBrowerButton::Reset() {
    rootTransform = dynamic_cast<RectTransform*>(transform());
}

int MobileScreenshotBrowerButton::GetElementCount() { return PlayerPrefs::GetInt(kElementCountKey, 0); }

void MobileScreenshotBrowerButton::SetElementCount(int count) { PlayerPrefs::SetInt(kElementCountKey, count); }

void MobileScreenshotBrowerButton::FreshElementCount(int count) {
    s_countRead = true;
    // The count never drops below 0, so adding -5 to 3 stores 0.
    elementCount = std::max(0, count);
    SetElementCount(elementCount);
    // With no button alive the number is still stored, and the next Start reads it back.
    if (MobileScreenshotBrowerButton* button = Instance()) button->FreshElementCount(false);
}

void MobileScreenshotBrowerButton::AddElementCount(int count) {
    // A shot saved before any gallery button has started adds to the stored count, not to 0.
    if (!s_countRead) {
        // With 3 in the store and nothing read yet, adding 1 gives 4.
        elementCount = GetElementCount();
        s_countRead = true;
    }
    FreshElementCount(elementCount + count);
}

void MobileScreenshotBrowerButton::Start() {
    _instance = this;
    if (!rootTransform) rootTransform = dynamic_cast<RectTransform*>(transform());
    if (auto* button = gameObject()->GetComponent<Button>()) {
        m_clickSource = button;
        m_clickId = button->onClick.AddListener(this, [this] { ShowScreenshotBrowser(); });
    }
    elementCount = GetElementCount();
    s_countRead = true;
    FreshElementCount(true);
}

void MobileScreenshotBrowerButton::OnDestroy() {
    // The listener is removed from the very button it was added to; if Start found none, the cast
    // yields null and nothing happens.
    if (auto* button = dynamic_cast<Button*>(m_clickSource.get())) button->onClick.RemoveListener(m_clickId);
}

void MobileScreenshotBrowerButton::FreshElementCount(bool withoutTween) {
    if (Text* text = targetElementCountText.get()) text->text(std::to_string(elementCount));
    Transform* dot = dotFlag.get();
    if (dot == nullptr) return;
    // A pulse or shrink still running would go on writing the scale against the new one.
    seq::Kill(dot);
    if (elementCount <= 0) {
        if (withoutTween)
            dot->localScale(Vector3::zero());
        else
            seq::Scale(dot, 0.0f, 0.2f).SetUpdate(true);
        return;
    }
    if (withoutTween) {
        dot->localScale(Vector3::one());
    } else if (dot->localScale() != Vector3::one()) {
        // Reached from a hidden badge, but also from one caught in the middle of a tween, for
        // example at 1.1.
        seq::Scale(dot, 1.0f, 0.5f).SetEase(seq::Ease::OutBack).SetUpdate(true);
    } else {
        // Two yoyo loops go from 1 to 1.2 and back, 0.4 seconds in all, so the badge ends at full
        // size.
        seq::Scale(dot, 1.2f, 0.2f).SetLoops(2, seq::LoopType::Yoyo).SetUpdate(true);
    }
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowser() {
    if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->Show(0);
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex() {
    // Show clears the count before it loads the gallery, so the index is taken beforehand.
    const int index = elementCount;
    if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->Show(index);
}

}  // namespace MobileScreenshot
