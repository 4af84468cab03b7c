#pragma once
// The panel that offers ways to unlock something: for coins (it shows the price), by watching
// a rewarded video, or as a gift. Its driver (the unlock-all panel of the level select) hands
// it a success callback and an analytics keyword; a video chosen here unlocks when its reward
// arrives, and a successful unlock runs the callback, the scene's success event and the success
// analytics.
//
// The class also carries the static show/hide helpers that change an object only where its
// state differs; other screens (the back button, conflicting panels) use them.

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ActiveSwitch.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/SDKComponent.h"

class UnlockTypePanel : public SDKComponent {
    PLATFORM_OBJECT(UnlockTypePanel, SDKComponent)
public:
    using Action = std::function<void()>;

    bool showDubugLog = false;
    std::string analyticsKeyWord;
    int coin = 0;
    platform::EventList successAdditionAction;
    Action successCallback;
    Action coinClickAnalyticsAction;
    Action coinSuccessAnalyticsAction;
    Action watchAdClickAnalyticsAction;
    Action watchAdSuccessAnalyticsAction;
    platform::Ref<platform::Text> coinPriceText;
    platform::Ref<platform::GameObject> unlockTypesRoot, unlockTypeMaskRoot;
    platform::Ref<platform::GameObject> coinUnlockRoot, coinUnlockMaskRoot;
    platform::Ref<platform::GameObject> watchUnlockRoot, watchUnlockMaskRoot;
    platform::Ref<platform::GameObject> giftUnlockRoot, giftUnlockMaskRoot;

    void SetUnlockSuccessCallback(Action unlockSuccessCallback) { successCallback = std::move(unlockSuccessCallback); }
    void SetUnlockAnalyticsAction(Action coinClickAction, Action coinSuccessAction, Action watchClickAdAction, Action watchSuccessAdAction);
    // The keyword's four events; an empty keyword clears them.
    void SetUnlockAnalyticsAction(const std::string& keyword);
    void UpdatePriceTexts() { UpdateCoinPriceText(); }
    void UpdateCoinPriceText();
    void UnLockByWatchAd();
    void OnRewardAdCompleted() override;
    void UnlockSuccess();
    void ShowNoAdDialog();
    static std::string GetActionInfo(const Action& action);
    static void InvokeAction(const Action& action) {
        if (action) action();
    }
    static void InvokeAction(platform::EventList* list) {
        if (list != nullptr) list->Invoke();
    }
    static platform::Sprite* GetIcon(const std::string& iconPath);

    // Each live object of the list becomes active as `flag`; a missing list is fine.
    static void ToggleOjectActive(const std::vector<platform::Ref<platform::GameObject>>* list, bool flag) {
        ActiveSwitch::Set(list, flag);
    }
    static void ToggleOjectActive(const std::vector<platform::Ref<platform::GameObject>>& list, bool flag) {
        ActiveSwitch::Set(list, flag);
    }
    static void ToggleOjectActive(bool flag, std::span<platform::GameObject* const> objs) {
        for (platform::GameObject* obj : objs) ActiveSwitch::Set(obj, flag);
    }
    static void ToggleOjectActive(platform::GameObject* obj, bool flag) { ActiveSwitch::Set(obj, flag); }
    // Over components: each acts on its own object.
    static void ToggleOjectActive(platform::Component* comp, bool flag) { ActiveSwitch::Set(comp, flag); }
    template <class T>
        requires std::is_base_of_v<platform::Component, T>
    static void ToggleOjectActive(const std::vector<platform::Ref<T>>& list, bool flag) {
        ActiveSwitch::Set(list, flag);
    }
    static void ToggleButtonInteractable(platform::Button* btn, bool flag) {
        if (platform::Object::IsAlive(btn) && btn->interactable() != flag) btn->interactable(flag);
    }
    static void ToggleButtonInteractable(const std::vector<platform::Ref<platform::Button>>* list, bool flag) {
        if (list == nullptr) return;
        for (const auto& b : *list) ToggleButtonInteractable(b.get(), flag);
    }
    template <class T>
    static void AddList(std::vector<T>& showList, std::vector<T>& hideList, const std::vector<T>& items, bool flag) {
        std::vector<T>& target = flag ? showList : hideList;
        target.insert(target.end(), items.begin(), items.end());
    }
    // Removes the first occurrence of each of `items` that the list holds.
    template <class T>
    static void RemoveRanger(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items)
            if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
    }
};
