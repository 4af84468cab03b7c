/*
 * Swaps the ready and not-ready objects on every update and passes a tap to the services facade,
 * doing nothing when there is no facade. The animation runs as a cycle: a timer advances while the
 * ready object is active, one pass plays, and the end of that pass clears the timer and starts the
 * tweens. Link opening is separate and rewrites the address just before it is opened.
 */
#include "services/MoreGameButton.h"

#include "platform/device/LinkOpener.h"
#include "platform/tween/SeqTween.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "services/PromotionLink.h"
#include "services/SDKManager.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "ui/animation/UiAnimation.h"
#include "ui/widget/UITween.h"

using namespace platform;

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) {
    if (SDKManager* facade = SDKManager::Instance()) facade->OpenMoreGames(publisherPageFlag, dialogType, keyWrod);
}

void MoreGameButton::ToggleActive(GameObject* item, bool flag) { WatchAdButtonWithTwoStates::ToggleActive(item, flag); }

void MoreGameButton::Refresh() {
    currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
    ToggleActive(promotStateObject.get(), currentPromotFlag);
    ToggleActive(unPromotStateObject.get(), !currentPromotFlag);
}

void MoreGameButton::OnPointerUp(PointerEventData&) { OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord); }

void MoreGameAnimation::Update() {
    const bool ready = PromotionLink::Current().MoreGamesPageReady();
    WatchAdButtonWithTwoStates::ToggleActive(hasObject.get(), ready);
    WatchAdButtonWithTwoStates::ToggleActive(noObject.get(), !ready);
    // The timer stands still while the ready object is inactive, so waiting time is not lost or
    // gained.
    if (!hasObject || !hasObject->activeSelf()) return;
    timer += Time::unscaledDeltaTime();
    if (isPlaying || timer <= timeDuration) return;
    // Set before the branches, because the branch without an animation ends the pass at once and
    // clears it again.
    isPlaying = true;
    UiAnimation* animation = fenkAnimation.get();
    const Ref<MoreGameAnimation> self(this);
    auto end = [self] {
        if (MoreGameAnimation* me = self.get()) me->EndPlayAnimation();
    };
    if (animation == nullptr) {
        EndPlayAnimation();
    } else if (animation->loop <= 1) {
        animation->PlayOnce(end, true);
    } else {
        // A looping animation gets no end callback; a fixed delay ends the pass instead.
        animation->PlayOnce(nullptr, true);
        seq::DelayedCall(kLoopingPassSeconds, end);
    }
}

void MoreGameAnimation::EndPlayAnimation() {
    // The next pass counts from the end of this one, while Start fills the timer so the first
    // needs no full wait.
    timer = 0.0f;
    isPlaying = false;
    Pallix::Widget::UITween::ShowTween(uitweenname, true);
}

std::string OpenApp::StoreAppLink(const std::string& link) {
    if (link.rfind("market", 0) == 0) return link;
    const std::string marker = "/store/apps/";
    const auto at = link.find(marker);
    if (at == std::string::npos) return link;
    return "market://" + link.substr(at + marker.size());
}

void OpenApp::Start() {
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener(this, [this] { OpenApplication(); });
}

void OpenApp::OpenApplication() { LinkOpener::OpenURL(StoreAppLink(url)); }
