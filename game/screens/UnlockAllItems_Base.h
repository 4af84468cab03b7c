#pragma once
// A panel that unlocks every item of a list at once: shown while any item is still locked, it
// drives an unlock options panel and, when that reports a successful unlock (coins, a rewarded
// video or a gift), opens every item. Generic over the item type, which exposes its level
// number `levelIndex`; the game uses it for the level buttons of the paged level select.

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/Format.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Time.h"
#include "services/AnalyticsEvent.h"
#include "services/UnlockTypePanel.h"

template <class T>
class UnlockAllItems_Base : public AnalyticsEvent {
    PLATFORM_OBJECT_NAMED(UnlockAllItems_Base, AnalyticsEvent, "UnlockAllItems_Base")
public:
    bool showDebugLog = false;
    platform::Ref<UnlockTypePanel> unlockTypePanel;
    std::vector<std::string> unlockSuccessMessages{""};
    std::vector<platform::Ref<T>> allDatas;

    virtual void UnlockAllSuccess() {
        int highest = -1;
        for (const auto& item : allDatas)
            if (const T* live = item.get()) highest = std::max(highest, live->levelIndex);
        // Raises the open level, never lowers it.
        if (platform::PlayerPrefs::GetInt("level", 0) < highest) platform::PlayerPrefs::SetInt("level", highest);
        FreshState();
    }
    virtual void SetItemUnlock(T* item) {}
    virtual bool IsInShowCondition() {
        const bool result = HasLockItems(allDatas);
        if (showDebugLog)
            platform::Log::Info(GetType().name() + ":" + gameObject()->name() + ".IsInShowCondition  of " + ItemTypeName() + "  result " +
                                    platform::Format::ToString(result) + " --> Time " + platform::Format::ToString(platform::Time::time()),
                                gameObject());
        return result;
    }

    void SetDatas(const std::vector<platform::Ref<T>>& list) {
        allDatas = list;
        FreshState();
    }
    void FreshState() {
        const bool show = IsInShowCondition();
        if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
    }
    static bool HasLockItems(const std::vector<platform::Ref<T>>& list) {
        const int open = platform::PlayerPrefs::GetInt("level", 0);
        return std::any_of(list.begin(), list.end(), [open](const platform::Ref<T>& item) { return item && item->levelIndex > open; });
    }

    void Start() override {
        UnlockTypePanel* panel = unlockTypePanel.get();
        if (panel == nullptr) return;
        panel->UpdatePriceTexts();
        panel->SetUnlockAnalyticsAction(analyticsKeyWord);
        const platform::Ref<UnlockAllItems_Base> self(this);
        panel->SetUnlockSuccessCallback([self] {
            if (UnlockAllItems_Base* me = self.get()) me->UnlockAllSuccess();
        });
    }

protected:
    virtual std::string ItemTypeName() const { return typeid(T).name(); }
};
