#include "services/SDKBannarTest.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void SDKBannarTest::Start() {
    SDKBannerAdComponent* loader = admobBannerLoader.get();
    if (loader == nullptr) return;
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
    SDKBannerAdComponent* loader = admobBannerLoader.get();
    if (m_reselecting || loader == nullptr || changeItem == nullptr) return;
    if (changeItem->TryGetEnumValue(loader->ShowOption.Size)) {
        m_reselecting = true;
        DropDownItem::Init(loader->ShowOption.Size, bannerSizeTypeItemList);
        m_reselecting = false;
    }
    loader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem* changeItem) {
    SDKBannerAdComponent* loader = admobBannerLoader.get();
    if (m_reselecting || loader == nullptr || changeItem == nullptr) return;
    if (changeItem->TryGetEnumValue(loader->ShowOption.Position)) {
        m_reselecting = true;
        DropDownItem::Init(loader->ShowOption.Position, positionTypeItemList);
        m_reselecting = false;
    }
    loader->LoadBannerAd();
}

void SDKBannarTest::ChangeAdmobBannerPromotOptionType(DropDownItem* changeItem) {
    SDKBannerAdComponent* loader = admobBannerLoader.get();
    if (m_reselecting || loader == nullptr || changeItem == nullptr) return;
    try {
        loader->CloseBanner();
        if (changeItem->TryGetEnumValue(loader->promotBannerOption)) {
            m_reselecting = true;
            DropDownItem::Init(loader->promotBannerOption, bannerPromotOptionTypeItemList);
            m_reselecting = false;
        }
        loader->LoadBannerAd();
    } catch (const std::exception& e) {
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
