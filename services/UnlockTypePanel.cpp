/*
 * Runs the unlock of an item by a watched advert and reports clicks and successes to analytics.
 * UnLockByWatchAd reports the click and hands the panel to the facade, whose completion arrives in
 * OnRewardAdCompleted; that reports the success and ends in UnlockSuccess, which runs the code
 * callback and then the additional event. The analytics actions are set beforehand through
 * SetUnlockAnalyticsAction and may be empty.
 */
#include "services/UnlockTypePanel.h"

#include <exception>

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"
#include "ui/dialog/InfoWindowsCtrl.h"

using namespace platform;

namespace {
std::string GameTime() { return Format::ToString(Time::time()); }
}  // namespace

void UnlockTypePanel::SetUnlockAnalyticsAction(Action coinClickAction, Action coinSuccessAction, Action watchClickAdAction,
                                               Action watchSuccessAdAction) {
    coinClickAnalyticsAction = std::move(coinClickAction);
    coinSuccessAnalyticsAction = std::move(coinSuccessAction);
    watchAdClickAnalyticsAction = std::move(watchClickAdAction);
    watchAdSuccessAnalyticsAction = std::move(watchSuccessAdAction);
}

// An empty keyword removes all four actions, so nothing is reported. Any other keyword builds them
// anew, replacing actions set through the other overload.
void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
    analyticsKeyWord = keyword;
    if (keyword.empty()) {
        SetUnlockAnalyticsAction(nullptr, nullptr, nullptr, nullptr);
        return;
    }
    // The actions read the keyword when they run.
    const Ref<UnlockTypePanel> self(this);
    // The actions can outlive the panel, so they hold a Ref and send nothing once it yields null.
    // unlockType is kept as a bare pointer, which works because string literals last for the whole
    // run.
    auto event = [self](void (*send)(const std::string&, const std::string&, const std::string&), const char* unlockType) {
        return [self, send, unlockType] {
            if (UnlockTypePanel* panel = self.get()) send(panel->analyticsKeyWord, "", unlockType);
        };
    };
    using Send = void (*)(const std::string&, const std::string&, const std::string&);
    const Send click = &AnalyticsEvent::LogUnlockItemClickEvent;
    const Send success = &AnalyticsEvent::LogUnlockItemSuccessEvent;
    // All four parameters have the same type, so the compiler would not notice a swap: coin click,
    // coin success, watch click, watch success.
    SetUnlockAnalyticsAction(event(click, "ByCoins"), event(success, "ByCoins"), event(click, "ByWatch Ad"), event(success, "ByWatch Ad"));
}

void UnlockTypePanel::UpdateCoinPriceText() {
    if (Text* label = coinPriceText.get()) label->text(BroadexMethodLibrary::BroadexMethod::ToSeparatedNumber(std::to_string(coin), 3, ","));
}

// The click is reported before readiness is checked, so it counts even when no advert can be
// shown. An exception from the action is logged and does not stop the advert.
void UnlockTypePanel::UnLockByWatchAd() {
    if (showDubugLog) Log::Info("UnLockByWatchAd : " + GameTime(), this);
    if (watchAdClickAnalyticsAction) {
        try {
            watchAdClickAnalyticsAction();
        } catch (const std::exception& e) {
            Log::Error(std::string("Invoke Click Action Error:") + e.what(), this);
        } catch (...) {
            Log::Error("Invoke Click Action Error:", this);
        }
    }
    SDKManager* facade = SDKManager::Instance();
    // A missing facade is treated like a missing advert: the player gets the dialog.
    if (facade != nullptr && facade->IsRewardAdReady())
        facade->WatchRewardAd(this);
    else
        ShowNoAdDialog();
}

void UnlockTypePanel::OnRewardAdCompleted() {
    if (watchAdSuccessAnalyticsAction) watchAdSuccessAnalyticsAction();
    UnlockSuccess();
}

void UnlockTypePanel::UnlockSuccess() {
    if (showDubugLog)
        Log::Error(gameObject()->name() + " Unlock Type Panel Unlock Success :" + GetActionInfo(successCallback) + " --> Time :" + GameTime(),
                   this);
    // A missing callback is only logged; the additional event below still runs.
    if (successCallback)
        successCallback();
    else
        Log::Error("Success Callback is null", this);
    // Failures in the event's listeners are logged here and do not reach the caller.
    try {
        successAdditionAction.Invoke();
    } catch (const std::exception& e) {
        Log::Error(std::string("Unlock success event error: ") + e.what(), this);
    } catch (...) {
        Log::Error("Unlock success event error", this);
    }
}

void UnlockTypePanel::ShowNoAdDialog() { InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "", false); }

// The empty case goes first, since an empty action has no stored callable to name and would report
// void.
std::string UnlockTypePanel::GetActionInfo(const Action& action) {
    if (!action) return " null Action";
    // A code action names no target object; its type stands for the method.
    return std::string(" -> null target") + " --> " + action.target_type().name() + " -- ";
}

Sprite* UnlockTypePanel::GetIcon(const std::string& iconPath) { return Resources::Load<Sprite>(iconPath); }
