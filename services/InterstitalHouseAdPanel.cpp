/*
 * Shows a house ad for another game in a panel, or opens the More Games dialog when no ad is
 * ready. Show finds the shared panel and passes the request to ShowNewGamesPanel, which gets
 * sprite and link from SDKManager; the click and close methods then work on that stored state. The
 * initHide flag settles whether Start may still hide the panel. The smaller components here open
 * the panel, control how often an item appears, or adjust single objects.
 */
#include "services/InterstitalHouseAdPanel.h"

#include <algorithm>

#include "core/ActiveSwitch.h"
#include "platform/base/Format.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/device/LinkOpener.h"
#include "services/MoreGameButton.h"
#include "services/SDKManager.h"

using namespace platform;

namespace {
std::string GameTime() { return Format::ToString(Time::time()); }
}  // namespace

void InterstitalHouseAdPanel::Show(const std::string& analyticsKeyWord, Action actionAfterClose, bool showMoreGamesWhileNoReady,
                                   bool showPublisherPage) {
    InterstitalHouseAdPanel* panel = instance.get();
    if (panel == nullptr) {
        Log::Error("Null InterstitalHouseAdPanel" + GameTime());
        return;
    }
    // An empty keyword keeps the one the panel already has, so events still carry a name.
    if (!analyticsKeyWord.empty()) panel->analyticsKeyWord = analyticsKeyWord;
    panel->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanel::ToggleOjectActive(GameObject* obj, bool flag) { ActiveSwitch::Set(obj, flag); }

void InterstitalHouseAdPanel::ToggleOjectActive(const std::vector<Ref<GameObject>>& list, bool flag) { ActiveSwitch::Set(list, flag); }

void InterstitalHouseAdPanel::ShowNewGamesPanel(Action actionAfterClose, bool showMoreGamesWhileNoReady, bool showPublisherPage) {
    onCloseCallback = std::move(actionAfterClose);
    SDKManager* facade = SDKManager::Instance();
    const bool ready = facade != nullptr && facade->GetPreLoadInterstitialAdsInfo(newGamePanelImageSprite, newGamePanelGameLink);
    if (ready) {
        if (Image* image = newGamePanelImage.get()) {
            image->sprite(newGamePanelImageSprite.get());
            // Must follow the sprite change, because the native size is taken from the current
            // sprite.
            if (setNativeSize) image->SetNativeSize();
        }
    } else if (showMoreGamesWhileNoReady) {
        MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList, analyticsKeyWord);
        return;
    }
    // The two lists are switched as opposites, so the ready items and the fallback items are never
    // both turned on here.
    ToggleOjectActive(newGameReadyItems, ready);
    ToggleOjectActive(newGameNoReadyItems, !ready);
    // Cleared before the root is shown: if Start has yet to run, it would otherwise hide the panel
    // that was just opened.
    initHide = false;
    ToggleOjectActive(itemRoot.get(), true);
    if (sendAnalyticsEvnet)
        LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "ready:" + Format::ToString(ready) + "GameLink:" + newGamePanelGameLink);
}

void InterstitalHouseAdPanel::OnClickNewGame() {
    // Logged before the link is checked, so a click with an empty link is still counted.
    if (sendAnalyticsEvnet) LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink);
    if (newGamePanelGameLink.empty()) {
        Log::Info("New Game Panel Game Link : is empty . Should not have this event --> Time " + GameTime());
        return;
    }
    Log::Info("New Game Panel Game Link :(" + newGamePanelGameLink + ") --> Time " + GameTime());
    LinkOpener::OpenURL(newGamePanelGameLink);
}

void InterstitalHouseAdPanel::CloseNewGamesPanel() {
    initHide = false;
    ToggleOjectActive(itemRoot.get(), false);
    // Runs after the root is hidden, so the callback may open another screen. It stays stored
    // until the next ShowNewGamesPanel replaces it.
    if (onCloseCallback) onCloseCallback();
}

// Shows or hides the root only: the ad is not refreshed and the close callback does not run.
void InterstitalHouseAdPanel::TogglePanel(bool flag) {
    initHide = false;
    ToggleOjectActive(itemRoot.get(), flag);
}

void InterstitalHouseAdPanel::Start() {
    if (initHide) ToggleOjectActive(itemRoot.get(), false);
}

void InterstitalHouseAdPanelButton::OnPointerUp(PointerEventData&) {
    InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}

// Decides once, on waking, whether the item is visible. A random roll comes first, then a stored
// schedule of how many wakes to hide before each showing. With showCount {2, 5} and rolls that
// pass, two wakes are hidden and the third shows; after that five are hidden before each showing.
// An empty schedule leaves only the roll. Hiding sets the scale to zero, so the object itself
// stays active.
void VelmoraItemShowCtrl::Awake() {
    auto hide = [this] { transform()->localScale(Vector3::zero()); };
    // With showChangce 0.3 a roll of 0.5 hides the item and 0.2 goes on to the schedule. A failed
    // roll returns before the counter is touched, so it does not count as a hidden wake.
    if (Random::Range(0.0f, 1.0f) > showChangce) {
        hide();
        return;
    }
    if (showCount.empty()) return;
    const std::string timesKey = saveKey + "Timse", indexKey = saveKey + "Index";
    const int hidden = PlayerPrefs::GetInt(timesKey, 0);
    // An entry stored by a build whose schedule was longer reads as the last entry, which repeats.
    const int last = static_cast<int>(showCount.size()) - 1;
    const int index = std::clamp(PlayerPrefs::GetInt(indexKey, 0), 0, last);
    // An entry of 0 shows the item at once. Showing resets the counter, and the index moves on
    // only while a later entry exists.
    if (hidden >= showCount[static_cast<std::size_t>(index)]) {
        PlayerPrefs::SetInt(timesKey, 0);
        if (index + 1 <= last) PlayerPrefs::SetInt(indexKey, index + 1);
        return;
    }
    PlayerPrefs::SetInt(timesKey, hidden + 1);
    hide();
}

void VelmoraComponentEx::SetPX(SDKComponent* t, float newX) {
    if (!Object::IsAlive(t)) return;
    // Works on a copy of the position and writes it back, so y and z keep their values.
    Vector3 p = t->transform()->position();
    p.x = newX;
    t->transform()->position(p);
}

// Logs its object's name and switches the object off as soon as it wakes.
void houseadnew::Awake() {
    Log::Error(gameObject()->name() + " should be delete :" + Format::ToString(Time::realtimeSinceStartup()), this);
    gameObject()->SetActive(false);
}
