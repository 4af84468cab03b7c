/*
 * Keeps one page alive across calls and moves it from waiting to showing to closed.
 * InitWithCheckTimeout starts a timed wait with the list hidden and waitForOtherAction set, which
 * makes Update hold back until ShowAndCheck has stored the callbacks and cleared it. Update then
 * displays the list once it is ready, or closes it as failed when the time is up. _readyToShow
 * links the steps: it ends the wait, picks the callback CloseGameList runs and decides whether
 * HideItems may destroy the page. The static cachePreReadyToShow outlives a page, so a later one
 * can skip the resource check.
 */
#include "outreach/PromotMoreGamesList.h"

#include <algorithm>
#include <exception>

#include "core/TimeFreezer.h"
#include "outreach/OutreachManagers.h"
#include "outreach/PromotCanvasOrientation.h"
#include "outreach/PromotDebug.h"
#include "platform/base/Application.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace Outreach {

PromotMoreGamesList* PromotMoreGamesList::Instance() {
    // A page already being destroyed counts as gone, so the caller gets a fresh copy instead of
    // one about to vanish.
    if (PromotMoreGamesList* page = _instance.get(); page != nullptr && !page->destroying() && !page->IsDestroyPending()) return page;
    _instance.Reset();
    auto* templ = Resources::Load<GameObject>(GetTargetName());
    GameObject* copy = templ != nullptr ? Instantiate(templ) : nullptr;
    PromotMoreGamesList* page = copy != nullptr ? copy->GetComponent<PromotMoreGamesList>() : nullptr;
    if (page == nullptr) {
        PromotDebug::LogError("PromotMoreGamesList: no template with its page at the resource path \"PromotMoreGamesList\"");
        if (copy != nullptr) Object::Destroy(copy);
        return nullptr;
    }
    Object::DontDestroyOnLoad(copy);
    _instance = page;
    RenameInstance();
    PromotDebug::PrintMessage("PromotMoreGamesList: made");
    return page;
}

void PromotMoreGamesList::RenameInstance() {
    if (PromotMoreGamesList* page = _instance.get()) page->gameObject()->name(GetTargetName());
}

// Drops the reference without destroying the page, and puts the two shared values back to their
// header defaults.
void PromotMoreGamesList::ResetStatics() {
    _instance.Reset();
    cachePreReadyToShow = false;
    minWaitForInit = 2.0f;
}

bool PromotMoreGamesList::readyToShow() {
    if (!_readyToShow && !CheckWaitTime()) CheckGameListReadyToShow();
    return _readyToShow;
}

// True is remembered in the static cache as well; false clears only this page's flag and leaves
// the cache alone.
void PromotMoreGamesList::readyToShow(bool value) {
    _readyToShow = value;
    if (value) cachePreReadyToShow = true;
}

// Each call takes one frame's unscaled time off the shared wait, so several calls in a frame
// shorten it faster. With 2.0 left and frames of 0.5, four calls reach 0.0, the fifth still
// returns true and leaves -0.5, and the sixth returns false.
bool PromotMoreGamesList::CheckWaitTime() {
    if (minWaitForInit < 0.0f) return false;
    minWaitForInit -= Time::unscaledDeltaTime();
    return true;
}

float PromotMoreGamesList::TimeValue() { return Time::realtimeSinceStartup(); }

// The page object is also active while it merely waits, so the root must be active too before the
// list counts as shown.
bool PromotMoreGamesList::InShowingPromotMoregameList() const {
    return gameObject()->activeInHierarchy() && rootItem && rootItem->activeInHierarchy();
}

bool PromotMoreGamesList::CheckGameListReadyToShow() {
    OutreachManagers* manager = OutreachManagers::Instance();
    bool ready = false;
    if (manager != nullptr && manager->hasLoadPromotGameList()) {
        ready = cachePreReadyToShow || CheckGameResouceReadyCondition();
    } else {
        // Without a loaded list an earlier ready result no longer holds, so the resources are
        // checked again once a list arrives.
        cachePreReadyToShow = false;
    }
    readyToShow(ready);
    return ready;
}

bool PromotMoreGamesList::CheckGameResouceReadyCondition() {
    if (!requireResourceReady) return true;
    OutreachManagers* manager = OutreachManagers::Instance();
    if (manager == nullptr) return false;
    const int count = manager->promotGamesCount();
    // Every value other than LandscapeLeft uses the portrait configs. An empty config list demands
    // nothing and passes.
    const auto& configs = PromotCanvasOrientation::screenOrientation() == ScreenOrientation::LandscapeLeft ? landscapeResourceReadyConfig
                                                                                                          : portraitResourceReadyConfig;
    for (const auto& config : configs) {
        if (config.gameCount <= 0 || config.resourceTypes.empty()) continue;
        // The demand is capped at the number of promoted games: a config for 6 games with 4 in the
        // list asks about 4.
        if (!manager->IsPromotResourceReady(std::min(config.gameCount, count), config.resourceTypes)) return false;
    }
    return true;
}

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
    inCheckShowTimeoutCondition = maxTimeoutDuratio > 0.0f;
    currentMaxTimeout = maxTimeoutDuratio;
    startCheckTime = TimeValue();
    PromotDebug::PrintMessage("PromotMoreGamesList.InitWithCheckTimeout -> " + std::to_string(static_cast<int>(maxTimeoutDuratio)));
    CheckGameListReadyToShow();
    waitForOtherAction = true;
    if (GameObject* root = rootItem.get()) root->SetActive(false);
    // With a positive time-out the object stays active under its hidden root, so Update can go on
    // checking. With zero or less there is no wait and the page goes inactive.
    gameObject()->SetActive(inCheckShowTimeoutCondition);
}

// Stores the callbacks first, because CloseGameList may consume them before this call returns. If
// ready, it only activates the page and the next Update displays the list. If not, a wait still
// running is left to Update, while a forced call or a finished wait fails at once.
void PromotMoreGamesList::ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut) {
    _showSuccessCallback = std::move(showSuccessCallback);
    _showFailCallback = std::move(showFailCallback);
    const bool ready = readyToShow();
    waitForOtherAction = false;
    if (ready || forceTimeOut) inCheckShowTimeoutCondition = false;
    if (ready) {
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
        return;
    }
    if (GameObject* root = rootItem.get()) root->SetActive(false);
    gameObject()->SetActive(inCheckShowTimeoutCondition);
    if (!inCheckShowTimeoutCondition) CloseGameList();
}

void PromotMoreGamesList::DisplayGameList() {
    // Marks the page ready even when called directly, so that closing it later counts as a
    // success.
    _readyToShow = true;
    if (GameObject* root = rootItem.get()) root->SetActive(true);
    gameObject()->SetActive(true);
    PromotDebug::PrintMessage("PromotMoreGamesList: shown");
}

void PromotMoreGamesList::CloseGameList() {
    const bool ready = _readyToShow;
    Callback taken = ready ? std::move(_showSuccessCallback) : std::move(_showFailCallback);
    // Both callbacks are cleared before the chosen one runs, so neither can run twice and a
    // callback may store new ones without losing them here.
    _showSuccessCallback = nullptr;
    _showFailCallback = nullptr;
    inCheckShowTimeoutCondition = false;
    if (taken) {
        try {
            taken();
        } catch (const std::exception& e) {
            PromotDebug::LogError(std::string(" Close Game List") + (ready ? " Success" : " Fail ") + " Callback Exception : " + e.what());
        }
    }
    // Set after the callback, so that Update neither displays the hidden list again nor closes it
    // a second time.
    waitForOtherAction = true;
    if (TimeFreezer* freezer = timeFreezer.get()) freezer->UnFreezeTime();
    if (ready && hideItemDelay > 0.0f && gameObject()->activeInHierarchy())
        StartCoroutine(HideItemsLater(hideItemDelay));
    else
        HideItems();
}

Routine PromotMoreGamesList::HideItemsLater(float seconds) {
    // Waits in real time, so a stopped time scale cannot hold the page open.
    co_await WaitForSecondsRealtime(seconds);
    HideItems();
}

void PromotMoreGamesList::HideItems() {
    const bool ready = _readyToShow;
    // The delay serves one successful close; a page that is kept hides at once the next time.
    if (ready) hideItemDelay = 0.0f;
    if (GameObject* root = rootItem.get()) root->SetActive(false);
    // A page that failed to show is only deactivated, so the same instance can be tried again.
    if (destroyToClose && ready)
        Object::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

void PromotMoreGamesList::Start() {
    for (const auto& title : gameTitles)
        if (Text* text = title.get()) text->text(Application::productName());
}

void PromotMoreGamesList::Update() {
    CheckWaitTime();
    if (!_readyToShow) CheckGameListReadyToShow();
    if (inCheckShowTimeoutCondition) {
        currentCheckTime = TimeValue();
        // The limit itself still counts as waiting: started at 5 with a time-out of 10, the wait
        // ends just after 15, or earlier once the page is ready.
        if (_readyToShow || currentCheckTime > startCheckTime + currentMaxTimeout)
            inCheckShowTimeoutCondition = false;
        else
            return;
    }
    if (waitForOtherAction) return;
    if (!_readyToShow)
        CloseGameList();
    else if (rootItem && !rootItem->activeSelf())
        DisplayGameList();
}

}  // namespace Outreach
