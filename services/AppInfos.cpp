/*
 * Stores the rating choice in PlayerPrefs and builds the store links for the game and its
 * publisher. A configured link wins over a built one. Store pages are opened through
 * PromotionLink, while the social pages go straight to LinkOpener.
 */
#include "services/AppInfos.h"

#include "platform/base/Application.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/device/LinkOpener.h"
#include "services/GameLink.h"
#include "services/PromotionLink.h"

using namespace platform;

// Only a stored 1 disables the request; a missing key reads as 0, so a new player can still be
// asked.
bool AppInfos::IsRatemeDisabled() const { return PlayerPrefs::GetInt(ratemePrefsKey, 0) == 1; }

void AppInfos::IsRatemeDisabled(bool value) { PlayerPrefs::SetInt(ratemePrefsKey, value ? 1 : 0); }

void AppInfos::ResetRateme() { PlayerPrefs::SetInt(ratemePrefsKey, 0); }

void AppInfos::ShowGameRatePage() {
    // Stored before the page opens, so the player counts as having rated whatever happens in the
    // store.
    PlayerPrefs::SetInt(ratemePrefsKey, 1);
    PromotionLink::Current().OpenMarketPage(GetGameMarketUrl());
}

std::string AppInfos::GetGameMarketUrl() {
    // Refreshed on each call, even when appMarkDetailUrl is used, so a value set by hand in
    // AndroidBundleID does not last.
    AndroidBundleID = GetBundleIdentifier();
    const std::string link = !appMarkDetailUrl.empty() ? appMarkDetailUrl : "market://details?id=" + AndroidBundleID;
    Log::Info("app Page:" + link);
    return link;
}

std::string AppInfos::GetBundleIdentifier() { return Application::identifier(); }

std::string AppInfos::GetCurrentSceneName() { return GameLink::Current().CurrentSceneName(); }

// Tries the configured link first, then the developer page, which needs both id and host, and last
// the search by publisher name.
std::string PublisherInfos::GetPublisherPageUrl() const {
    if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
    const std::string& host = BuildSettings::Current().androidStoreHost;
    // Without a developer id, or a store host to reach its page, the store's search by name.
    if (AndroidPublisherID.empty() || host.empty()) return "market://search?q=pub:" + AndroidPublisherName;
    return "https://" + host + "/store/apps/dev?id=" + AndroidPublisherID;
}

void PublisherInfos::GoToPublisherPage() {
    const std::string link = GetPublisherPageUrl();
    Log::Info("Publisher Page:" + link);
    PromotionLink::Current().OpenMarketPage(link);
}

void PublisherInfos::OpenFacebookWebsite() { LinkOpener::OpenURL(facebookWebsiteLink); }

void PublisherInfos::OpenTwitterWebsite() { LinkOpener::OpenURL(twitterWebsiteLink); }
