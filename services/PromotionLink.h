#pragma once
// What the services ask of the cross-promotion side: the promotion switch and its two links,
// the house banner and the house interstitials, the more-games window and page, and store
// links rewritten for the running platform.
//
// The services hold only this interface. This base answers as a promotion that is switched off
// does: nothing is ready, nothing shows, store links open as they are. The game installs the
// link to the cross-promotion manager when its types are registered; tests install their own.

#include <functional>
#include <memory>
#include <string>

#include "outreach/OutreachManagers.h"

// The cross-promotion side's banner names, shared with the network banner's options.
using PromotBannerPosition = Outreach::PromotBannerPosition;
using PromotBannerType = Outreach::PromotBannerType;

struct PromotBannerShowOptions {
    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType BannerType = PromotBannerType::SmartBanner;
};

class PromotionLink {
public:
    using Callback = std::function<void()>;
    virtual ~PromotionLink() = default;

    static PromotionLink& Current();
    // Installs `link` (null: this base) and returns the one it replaces.
    static std::unique_ptr<PromotionLink> Use(std::unique_ptr<PromotionLink> link);

    // Brings the cross-promotion manager up (the ad facade does at start).
    virtual void BringUp() {}
    // The promotion switch the service sent, and the links of its reply ("" when not sent).
    virtual bool enablePromot() { return false; }
    virtual std::string gameUrl() { return ""; }
    virtual std::string accountUrl() { return ""; }
    // At least one of the makers' games is in the manager's list.
    virtual bool hasLoadPromotGameList() { return false; }

    virtual bool IsInterstitialHouseAdReady() { return false; }
    virtual bool IsFullScreenInterstitialHouseAdReady() { return false; }
    virtual void ShowInterstitialAds() {}
    virtual void ShowFullScreenInterstitialAds() {}

    // The house banner and its last options (written before it is shown).
    virtual bool IsPromotBannerReady() { return false; }
    virtual bool IsInShowingBanner() { return false; }
    virtual void ShowBannerAd() {}
    virtual void HideBannerAd() {}
    virtual PromotBannerShowOptions& preBannerShowOptions() { return m_bannerOptions; }

    // The tabbed more-games window, or the account page when `accountPage`.
    virtual void OpenPromotMoreGames(bool accountPage) {}
    // Opens this game's page from the promotion reply.
    virtual void OpenGameMarketPage(const std::string& url);

    // The full-screen more-games page.
    virtual bool MoreGamesPageReady() { return false; }
    virtual void ShowMoreGamesPageRightNow() {}
    // A page that cannot show answers through `fail`.
    virtual void ShowMoreGamesPage(Callback success, Callback fail, bool forceTimeOut) {
        if (fail) fail();
    }

    // A store or publisher link, rewritten for the running platform, opened.
    virtual void OpenMarketPage(const std::string& url);

private:
    PromotBannerShowOptions m_bannerOptions;
};
