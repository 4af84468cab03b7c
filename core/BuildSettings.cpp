/*
 * Holds the one settings object of the process and fills it from a JSON file. Load parses the
 * text, matches each key against a table of member pointers, checks the value's kind and writes it
 * into a copy. The copy replaces the live settings only after every key has passed.
 */
#include "core/BuildSettings.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/base/Files.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

using namespace platform;

namespace {

// Built on first use, so Current() gives the defaults even before Load has run.
BuildSettings& Settings() {
    static BuildSettings s;
    return s;
}

// One key of the file: how it is read into the settings. Texts are any string; the port is a
// whole number from 1 to 65535.
struct Key {
    std::string_view name;
    // Each row sets just one of these two pointers, and Load picks the kind of value by testing
    // text first.
    std::string BuildSettings::*text = nullptr;
    int BuildSettings::*number = nullptr;
};

// Names match exactly, including case. A new setting needs its member in BuildSettings and a row
// here, or Load reports its key as unknown.
constexpr Key kKeys[] = {
    {"adsAppKey", &BuildSettings::adsAppKey},
    {"adsUserId", &BuildSettings::adsUserId},
    {"promotionHost", &BuildSettings::promotionHost},
    {"promotionPort", nullptr, &BuildSettings::promotionPort},
    {"promotionAppKey", &BuildSettings::promotionAppKey},
    {"promotionSecret", &BuildSettings::promotionSecret},
    {"promotionTrustFile", &BuildSettings::promotionTrustFile},
    {"androidStoreHost", &BuildSettings::androidStoreHost},
    {"iosStoreHost", &BuildSettings::iosStoreHost},
    {"shareLink", &BuildSettings::shareLink},
    {"androidPublisherId", &BuildSettings::androidPublisherId},
    {"androidPublisherName", &BuildSettings::androidPublisherName},
    {"facebookWebsiteLink", &BuildSettings::facebookWebsiteLink},
    {"twitterWebsiteLink", &BuildSettings::twitterWebsiteLink},
};

}  // namespace

const BuildSettings& BuildSettings::Current() { return Settings(); }

void BuildSettings::UseForTests(const BuildSettings& settings) { Settings() = settings; }

bool BuildSettings::Load(const std::string& filePath) {
    if (!Files::FileExists(filePath)) {
        Log::Info("No settings file at " + filePath + ": the build's defaults apply");
        return true;
    }
    auto text = Files::ReadAllText(filePath);
    const std::string prefix = "Settings file \"" + filePath + "\"";
    if (!text) {
        Log::Error(prefix + " cannot be read: " + Files::LastError());
        return false;
    }
    nlohmann::json doc;
    // The parser is asked for a message without the file's text, because the error goes to the log
    // and the file may hold secrets.
    if (std::string error; !ParseJson(*text, doc, error, JsonMessage::WithoutText)) {
        Log::Error(prefix + " is malformed: " + error);
        return false;
    }
    auto malformed = [&](const std::string& where, const std::string& what) {
        Log::Error(prefix + " is malformed at " + where + ": " + what);
        return false;
    };
    if (!doc.is_object()) return malformed("the top", "the file holds one object of settings");
    // Starting from the current settings lets keys left out of the file keep their values, and a
    // bad key further on leaves the live settings as they were.
    BuildSettings read = Settings();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const Key* key = nullptr;
        for (const Key& k : kKeys)
            if (k.name == it.key()) key = &k;
        if (key == nullptr) {
            Log::Warning(prefix + ": unknown setting \"" + it.key() + "\" (ignored)");
            continue;
        }
        const std::string where = "\"" + it.key() + "\"";
        if (key->text != nullptr) {
            if (!it->is_string()) return malformed(where, "the value must be text");
            read.*key->text = it->get<std::string>();
        } else {
            // The kind is tested first because reading a number out of a text value would throw.
            // 8090 passes, while "8090", 8090.5 and 70000 are refused.
            if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 65535)
                return malformed(where, "a port is a whole number from 1 to 65535");
            read.*key->number = it->get<int>();
        }
    }
    // Assigned into the same object, so references already handed out by Current() see the new
    // values.
    Settings() = std::move(read);
    Log::Info("Settings read from " + filePath);
    return true;
}
