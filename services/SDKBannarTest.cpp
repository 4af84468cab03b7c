/*
 * Ties three groups of drop-down items to the fields of one banner component. At start the items
 * are set from the component's current values; after that, a choice in one is written back to its
 * field and the banner is loaded again. One guard flag keeps the panel's own selections from
 * counting as the user's.
 */
#include "services/SDKBannarTest.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void SDKBannarTest::Start() {
    SDKBannerAdComponent* loader = admobBannerLoader.get();
    if (loader == nullptr) return;
    // Held over all three fills, so a change event raised by them is dropped by the handlers.
    m_reselecting = true;
    DropDownItem::Init(loader->ShowOption.Size, bannerSizeTypeItemList);
    DropDownItem::Init(loader->ShowOption.Position, positionTypeItemList);
    DropDownItem::Init(loader->promotBannerOption, bannerPromotOptionTypeItemList);
    m_reselecting = false;
    DropDownItem::AddListener(this, [this](DropDownItem* item) { ChangeAdmobBannerSizeType(item); }, bannerSizeTypeItemList);
    DropDownItem::AddListener(this, [this](DropDownItem* item) { ChangeLayoutPosition(item); }, positionTypeItemList);
    DropDownItem::AddListener(this, [this](DropDownItem* item) { ChangeAdmobBannerPromotOptionType(item); }, bannerPromotOptionTypeItemList);
}

void SDKBannarTest::ChangeAdmobBannerSizeType(DropDownItem* changeItem) {
    // TakeChoice also returns true when the item yields no value; the banner is then loaded again
    // with the old size.
    if (SDKBannerAdComponent* loader = admobBannerLoader.get(); loader != nullptr && TakeChoice(changeItem, loader->ShowOption.Size, bannerSizeTypeItemList))
        loader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem* changeItem) {
    if (SDKBannerAdComponent* loader = admobBannerLoader.get(); loader != nullptr && TakeChoice(changeItem, loader->ShowOption.Position, positionTypeItemList))
        loader->LoadBannerAd();
}

void SDKBannarTest::ChangeAdmobBannerPromotOptionType(DropDownItem* changeItem) {
    SDKBannerAdComponent* loader = admobBannerLoader.get();
    if (m_reselecting || loader == nullptr || changeItem == nullptr) return;
    try {
        // Closing first withdraws this component's forcing entry from the facade; the load below
        // enters it again only if the new option is not None.
        loader->CloseBanner();
        TakeChoice(changeItem, loader->promotBannerOption, bannerPromotOptionTypeItemList);
        loader->LoadBannerAd();
    } catch (const std::exception& e) {
        // A throw inside TakeChoice could leave the flag set, and later choices would then be
        // ignored.
        m_reselecting = false;
        Log::Error(e.what(), this);
    }
}

void SDKBannarTest::CloseBannerAd() {
    if (SDKBannerAdComponent* loader = admobBannerLoader.get()) loader->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
    if (SDKBannerAdComponent* loader = admobBannerLoader.get()) loader->LoadBannerAd();
}
