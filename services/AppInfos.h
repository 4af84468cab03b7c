#pragma once
// Store data of this game and of its publisher, kept on the ad facade's object. This game's
// store link is built from the application id when none is set; the publisher's from its
// developer id, or its name when there is no id. Ids, names and the social pages are settings
// of the build.

#include <string>

#include "core/BuildSettings.h"
#include "platform/runtime/Behaviour.h"

class AppInfos : public platform::Behaviour {
    PLATFORM_OBJECT(AppInfos, platform::Behaviour)
public:
    std::string appMarkDetailUrl;
    std::string AndroidBundleID;
    std::string iOSAppID;
    std::string ratemePrefsKey = "ratemeDisabled";

    // Never ask for a rating again: the player rated or refused.
    bool IsRatemeDisabled() const;
    void IsRatemeDisabled(bool value);
    void ResetRateme();
    void ShowGameRatePage();
    std::string GetGameMarketUrl();
    static std::string GetBundleIdentifier();
    static std::string GetCurrentSceneName();
};

class PublisherInfos : public platform::Behaviour {
    PLATFORM_OBJECT(PublisherInfos, platform::Behaviour)
public:
    std::string publisherSupportEmail;
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID = BuildSettings::Current().androidPublisherId;
    std::string AndroidPublisherName = BuildSettings::Current().androidPublisherName;
    std::string iOSPubliserID;
    std::string facebookWebsiteLink = BuildSettings::Current().facebookWebsiteLink;
    std::string twitterWebsiteLink = BuildSettings::Current().twitterWebsiteLink;

    std::string GetPublisherPageUrl() const;
    void GoToPublisherPage();
    void OpenFacebookWebsite();
    void OpenTwitterWebsite();
};
