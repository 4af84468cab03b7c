/*
 * Turns lists of words into event names and hands them to the analytics service. The item and
 * unlock helpers only choose the words and their order; LogEventName joins them through
 * InfoBuilder, and LogEventHit normalises the result and decides whether to send now or later.
 * LogToAnalyticsService is the last step for both paths and makes sure the AnalyticsSington
 * exists. Counted events first take a number from PlayerPrefs and then follow the same route. The
 * static helpers ignore sendAnalyticsEvnet, so callers check it themselves or use CheckLogEvent or
 * LogAnalyticsEvent.
 */
#include "services/AnalyticsEvent.h"

#include "platform/base/Format.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/AnalyticsService.h"
#include "platform/tween/SeqTween.h"
#include "services/AnalyticsSington.h"

using namespace platform;

namespace {

std::string RealTime() { return Format::ToString(Time::realtimeSinceStartup()); }

// Cuts white space at both ends only; text made of nothing but white space gives an empty string,
// which LogEventHit then rejects.
std::string Trim(const std::string& s) {
    const char* ws = " \t\n\r\f\v";
    const auto first = s.find_first_not_of(ws);
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

}  // namespace

// Joins words with single spaces and skips empty ones, so {"Vehicle", "", "Clicked"} gives
// "Vehicle Clicked". An empty last word leaves a space at the end, which LogEventHit trims; a
// direct caller has to expect it.
std::string AnalyticsEvent::InfoBuilder(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        out += words[i];
        if (i + 1 < words.size()) out += ' ';
    }
    return out;
}

void AnalyticsEvent::LogEventHit(const std::string& eventName, const std::string& parameterName, std::int64_t parameterValue) {
    // Trimming comes before the replacement, otherwise spaces at the ends would turn into
    // underscores and stay in the name. Only plain spaces are replaced: " Free Coins " becomes
    // "Free_Coins", while a tab between words is kept.
    std::string name = Trim(eventName);
    for (char& c : name)
        if (c == ' ') c = '_';
    if (name.empty()) {
        Log::Error("Error Empty Event Name. " + RealTime());
        return;
    }
    // front() needs a non-empty name, which the check above guarantees. A name such as "2 Wheels"
    // arrives here as "2_Wheels" and leaves as "Event_2_Wheels".
    if (eventStartLetters.find(name.front()) == std::string::npos) {
        Log::Error("Event Name Start with letter, change from " + name + " to " + eventStartHeader + name + " --> " + RealTime());
        name = eventStartHeader + name;
    }
    const float now = Time::realtimeSinceStartup();
    if (now >= kHoldBackSeconds) {
        LogToAnalyticsService(name, parameterName, parameterValue);
        return;
    }
    // Called for its side effect: it creates the object now, so that the service can be set up
    // during the wait and not only when the delayed event is sent.
    AnalyticsSington::Sington();
    // The extra second puts the send past the limit: at 4 seconds the delay is 6 + 1 = 7, so the
    // event goes out at about 11.
    const float delay = (kHoldBackSeconds - now) + 1.0f;
    Log::Error(" delay " + Format::ToString(delay) + "s action bacause too early whill cause crash" + RealTime());
    // The lambda copies the finished name and the parameter, since the caller's references may be
    // gone when it runs. It calls the raw send, so the name is not normalised twice.
    seq::DelayedCall(delay, [name, parameterName, parameterValue] { LogToAnalyticsService(name, parameterName, parameterValue); });
}

void AnalyticsEvent::LogToAnalyticsService(const std::string& eventName, const std::string& parameterName, std::int64_t parameterValue) {
    if (AnalyticsSington::Sington() == nullptr) {
        Log::Error("Null AnalyticsSington");
        return;
    }
    AnalyticsService& service = AnalyticsService::Current();
    // An empty parameter name means an event without a parameter; parameterValue is then ignored.
    if (parameterName.empty())
        service.LogEvent(eventName);
    else
        service.LogEvent(eventName, parameterName, parameterValue);
}

void AnalyticsEvent::LogEventName(const std::string& eventCategory) { LogEventHit(eventCategory, "", 0); }

void AnalyticsEvent::LogEventName(const std::vector<std::string>& words) { LogEventHit(InfoBuilder(words), "", 0); }

// A missing key reads as 0, so the first call returns 1. The new value is stored before it is
// returned, and the key is used as given, so it must not collide with other PlayerPrefs keys.
int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
    const int value = PlayerPrefs::GetInt(countPrefsKey, 0) + 1;
    PlayerPrefs::SetInt(countPrefsKey, value);
    return value;
}

// Numbers the event by its unmodified template, so changing a template's text starts a new count.
// On the third call "Pause display times {0}" is sent as "Pause_display_times_3" and "PlayLevel7"
// as "PlayLevel7_3". The counter moves on even when the send itself is held back.
void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    if (eventName.empty()) return;
    const std::string count = std::to_string(AddAndGetCountValue(eventName));
    std::string name;
    if (eventName.find("{0}") != std::string::npos) {
        // Only the count's place is filled: any other brace in a template stays as written.
        for (std::size_t i = 0; i < eventName.size();) {
            // Near the end compare sees fewer than three characters and reports a difference, so
            // the test cannot run past the string. Each "{0}" found is replaced.
            if (eventName.compare(i, 3, "{0}") == 0) {
                name += count;
                i += 3;
            } else {
                name += eventName[i++];
            }
        }
    } else {
        name = eventName + " " + count;
    }
    LogEventName(name);
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (itemKey.empty()) return;
    LogEventCount(itemKey + "_" + eventType);
}

std::string AnalyticsEvent::GetFullAnalyticsKeyName(const std::string& menuAnalyticsName, const std::string& itemAnalyticsKey) {
    return menuAnalyticsName + " " + itemAnalyticsKey;
}

// Takes a callback so that the caller's event code, including the building of its name, runs only
// when sending is on.
void AnalyticsEvent::CheckLogEvent(bool send, const std::function<void()>& analyticsEvent) {
    if (analyticsEvent && send) analyticsEvent();
}

// The null and destroyed checks must come before sendAnalyticsEvnet is read from the item.
void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent) {
    if (item != nullptr && !item->IsDestroyed() && analyticsEvent && item->sendAnalyticsEvnet) analyticsEvent();
}

void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) {
    if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

// Writes the service's predefined event names to the log; nothing is sent.
void AnalyticsEvent::LogSampleAnalytics() {
    for (const char* name : AnalyticsService::PredefinedNames()) Log::Error(name);
}

// In this family the item comes first and the action last: "Vehicle" with keyword "Red" is clicked
// as "Vehicle_Red_Clicked". Changing the order or a word changes the event name that is reported.
void AnalyticsEvent::LogItemShowEvent(const std::string& itemType) { LogEventName({itemType, _show}); }
void AnalyticsEvent::LogItemShowEvent(const std::string& itemType, const std::string& keyword) { LogEventName({itemType, keyword, _show}); }
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& itemType) { LogEventName({itemType, _showMenu}); }
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName({itemType, keyword, _showMenu});
}
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType) { LogEventName({itemType, _clicked}); }
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType, const std::string& keyword) { LogEventName({itemType, keyword, _clicked}); }
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType) {
    LogEventName({itemType, keyword, buttonType, _clicked});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType) { LogEventName({itemType, _success}); }
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName({itemType, keyword, _success});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType) {
    LogEventName({itemType, keyword, buttonType, _success});
}
// The unlock family puts "Unlock" in front, so its names stay apart from the plain item events:
// "Vehicle" gives "Unlock_Vehicle_Show_Menu".
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& itemType) { LogEventName({_unlock, itemType, _showMenu}); }
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName({_unlock, itemType, keyword, _showMenu});
}
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType) {
    LogEventName({_unlock, itemType, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType) {
    LogEventName({_unlock, itemType, unlockType, _success});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _success});
}
// The keyword is attached to "GameMode" without a space: "Race" and "ByGold" give
// "GameModeRace_ByGold_Show_Menu".
void AnalyticsEvent::LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType) {
    LogItemShowMenuEvent(_gameMode + keyword, unlockType);
}
// Here the mode is a separate word: "Race" and "ByGold" give
// "Unlock_GameMode_Race_ByGold_Clicked".
void AnalyticsEvent::LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType) {
    LogUnlockItemClickEvent(_gameMode, keyword, unlockType);
}
void AnalyticsEvent::LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType) {
    LogUnlockItemSuccessEvent(_gameMode, keyword, unlockType);
}
