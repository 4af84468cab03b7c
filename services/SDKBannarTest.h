#pragma once
// The banner test panel: drop-down lists change a banner component's size, position and
// house-banner option, and the banner is asked for again with them.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "services/SDKBannerAdComponent.h"
#include "ui/dropdown/DropDownItem.h"

class SDKBannarTest : public platform::Behaviour {
    PLATFORM_OBJECT(SDKBannarTest, platform::Behaviour)
public:
    platform::Ref<SDKBannerAdComponent> admobBannerLoader;
    std::vector<platform::Ref<DropDownItem>> bannerSizeTypeItemList;
    std::vector<platform::Ref<DropDownItem>> positionTypeItemList;
    std::vector<platform::Ref<DropDownItem>> bannerPromotOptionTypeItemList;

    void ChangeAdmobBannerSizeType(DropDownItem* changeItem);
    void ChangeLayoutPosition(DropDownItem* changeItem);
    void ChangeAdmobBannerPromotOptionType(DropDownItem* changeItem);
    void CloseBannerAd();
    void ShowBannerAd();

    void Start() override;

private:
    // Reads the chosen entry into `field` and selects it in every list of its kind; false while
    // re-selecting (the lists' own change events) or without an item.
    template <class E>
    bool TakeChoice(DropDownItem* changeItem, E& field, const std::vector<platform::Ref<DropDownItem>>& lists) {
        if (m_reselecting || changeItem == nullptr) return false;
        if (changeItem->TryGetEnumValue(field)) {
            m_reselecting = true;
            DropDownItem::Init(field, lists);
            m_reselecting = false;
        }
        return true;
    }
    // Re-selecting in the other lists of a kind raises their change events again.
    bool m_reselecting = false;
};
