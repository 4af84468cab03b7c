#pragma once
// Every analytics event of the game goes through here. A name is built from words, trimmed,
// its spaces turned into underscores and, when it does not begin with a letter, prefixed with
// "Event_". Events of the first ten seconds after start-up are held back and sent about eleven
// seconds in (on unscaled time, so a stopped game does not hold them longer); none is dropped.
// Counted templates ("PlayLevel7", "Pause display times {0}") are numbered by a counter kept
// per template in the key-value store, which never resets.
//
// As a component it is the base of panels that send their own events under a keyword and can
// be silenced one by one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"

class AnalyticsEvent : public platform::Behaviour {
    PLATFORM_OBJECT(AnalyticsEvent, platform::Behaviour)
public:
    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;

    inline static const std::string eventStartHeader = "Event_";
    inline static const std::string eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Events are held back until this much real time has passed since start-up.
    static constexpr float kHoldBackSeconds = 10.0f;

    // Words of event names.
    inline static const std::string _unlock = "Unlock";
    inline static const std::string _upgrade = "Upgrade";
    inline static const std::string _vehicle = "Vehicle";
    inline static const std::string _map = "Map";
    inline static const std::string _paint = "Paint";
    inline static const std::string _wheel = "Wheel";
    inline static const std::string _gameMode = "GameMode";
    inline static const std::string _unlockVehicle = "UnlockVehicle";
    inline static const std::string _unlockScene = "UnlockMap";
    inline static const std::string _unlockPaint = "UnlockPaint";
    inline static const std::string _unlockWheel = "UnlockWheel";
    inline static const std::string _unlockGameMode = "UnlockGameMode";
    inline static const std::string _upgradeVehicle = "UpgradeVehicle";
    inline static const std::string _freeCoin = "Free Coins";
    inline static const std::string _addOil = "Add Oil";
    inline static const std::string _flyGift = "Fly Gift";
    inline static const std::string _clicked = "Clicked";
    inline static const std::string _success = "Success";
    inline static const std::string _coins = "Coins";
    inline static const std::string _watchAd = "Watch Ad";
    inline static const std::string _gold = "Gold";
    inline static const std::string _by = "By";
    inline static const std::string _byCoins = "ByCoins";
    inline static const std::string _byWatchAd = "ByWatch Ad";
    inline static const std::string _byGold = "ByGold";
    inline static const std::string _show = "Show";
    inline static const std::string _showMenu = "Show Menu";
    inline static const std::string _showButton = "Show Button";
    inline static const std::string _inGamePlay = "InGamePlay";
    inline static const std::string _houseAdBaner = "HouseAdBanner";
    inline static const std::string _houseAdNewsPanel = "HouseAdNewsPanel";
    inline static const std::string _houseAdInterstitial = "HouseAdInterstitial";

    // Normalises the name and sends it, with the one integer parameter when parameterName is
    // not empty; held back in the first seconds after start-up.
    static void LogEventHit(const std::string& eventName, const std::string& parameterName, std::int64_t parameterValue);
    static void LogEventName(const std::string& eventCategory);
    static void LogEventName(const std::vector<std::string>& words);
    static std::string InfoBuilder(const std::vector<std::string>& words);
    // The raw send: no normalising, no holding back.
    static void LogToAnalyticsService(const std::string& eventName, const std::string& parameterName, std::int64_t parameterValue);

    static void LogEventCount(const std::string& eventName);
    // Counts the template itemKey + "_" + eventType; nothing for an empty item key.
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);
    static int AddAndGetCountValue(const std::string& countPrefsKey);
    static std::string GetFullAnalyticsKeyName(const std::string& menuAnalyticsName, const std::string& itemAnalyticsKey);

    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
    static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent);

    void LogAnalyticsEvent(const std::string& eventCategory);
    void LogSampleAnalytics();

    static void LogItemShowEvent(const std::string& itemType);
    static void LogItemShowEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemShowMenuEvent(const std::string& itemType);
    static void LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemClickEvent(const std::string& itemType);
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType);
    static void LogItemSuccessEvent(const std::string& itemType);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType);
};
