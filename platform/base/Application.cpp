/*
 * Holds one process-wide record of application facts, such as folders, identifiers, language and
 * platform, together with a quit flag and hook. Settings passed to Configure go through Resolve,
 * which fills the blanks from the environment and the machine before they replace the record in
 * place. The getters return references into that record, so a later Configure or setter shows
 * through them. The record builds itself from defaults on first access, so nothing has to be
 * called beforehand. Setters change one field and derive nothing again. Name lookups and locale
 * parsing share one language table.
 */
#include "platform/base/Application.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/format.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

namespace platform {

namespace {

// A variable that is set but empty counts as unset, so an empty XDG_CACHE_HOME still gives the
// default folder rather than a path with no root.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

// Without HOME the data and cache folders land under the working directory, for example ./.cache.
std::string HomeFolder() { return EnvOr("HOME", "."); }

std::string JoinFolder(const std::string& root, const ApplicationSettings& s) {
    return (std::filesystem::path(root) / s.companyName / s.productName).string();
}

// A missing or unreadable file gives an empty string, since getline then leaves the line
// untouched; the caller takes that as its cue to fall back.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Two FNV-1a hashes with different offsets: enough to give each machine and game a stable id
// without handing the raw machine id to anyone.
std::string DeviceIdentifier(const std::string& identifier) {
    std::string machine = ReadFirstLine("/etc/machine-id");
    if (machine.empty()) {
        // The array starts zeroed and gethostname is told one byte less than its size, so the name
        // stays terminated even when it is cut short.
        std::array<char, 256> host{};
        if (gethostname(host.data(), host.size() - 1) == 0) machine = host.data();
    }
    // If neither source gave a name, the seed is just "/" plus the identifier, and the result is
    // then the same on each such machine.
    std::string seed = machine + "/" + identifier;
    // Unsigned arithmetic wraps at 64 bits, which the hash relies on. Changing the seed layout or
    // either offset gives existing installations a new id.
    auto fnv = [&](std::uint64_t hash) {
        for (unsigned char c : seed) {
            hash ^= c;
            hash *= 0x100000001B3ull;
        }
        return hash;
    };
    // Zero padding to 16 digits per hash keeps the length at 32 even when a hash has leading
    // zeros.
    return fmt::format("{:016x}{:016x}", fnv(0xCBF29CE484222325ull), fnv(0x84222325CBF29CE4ull));
}

// "Blue Sky" and "My Game" become "com.bluesky.mygame". Only spaces are removed; other punctuation
// stays.
std::string DefaultIdentifier(const ApplicationSettings& s) {
    std::string id = "com." + s.companyName + "." + s.productName;
    std::erase(id, ' ');
    // The lambda takes unsigned char because tolower is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}

// The order is the POSIX precedence, and the first non-empty variable decides alone. With LC_ALL=C
// and LANG=de_DE the answer is Unknown, because LANG is not consulted.
SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

// Works on its own copy and fills only what is empty, so explicit values win. This also means that
// a copy of settings() with a new productName keeps its old folders and identifier unless those
// fields are cleared first.
ApplicationSettings Resolve(ApplicationSettings s) {
    if (s.persistentDataPath.empty()) {
        s.persistentDataPath = JoinFolder(EnvOr("XDG_DATA_HOME", HomeFolder() + "/.local/share"), s);
    }
    if (s.temporaryCachePath.empty()) {
        s.temporaryCachePath = JoinFolder(EnvOr("XDG_CACHE_HOME", HomeFolder() + "/.cache"), s);
    }
    if (s.dataPath.empty()) {
        // The error_code overload keeps a deleted or unreadable working directory from throwing;
        // the path then becomes "./assets".
        std::error_code ec;
        std::filesystem::path cwd = std::filesystem::current_path(ec);
        s.dataPath = ((ec ? std::filesystem::path(".") : cwd) / "assets").string();
    }
    // Must follow the dataPath step, whose result it copies.
    if (s.streamingAssetsPath.empty()) s.streamingAssetsPath = s.dataPath;
    if (s.identifier.empty()) s.identifier = DefaultIdentifier(s);
    // Must follow the identifier step: the identifier is part of the hash, so hashing it while
    // still blank would give a different device id.
    if (s.deviceUniqueIdentifier.empty()) s.deviceUniqueIdentifier = DeviceIdentifier(s.identifier);
    if (s.systemLanguage == SystemLanguage::Unknown) s.systemLanguage = LanguageFromEnvironment();
    return s;
}

struct ApplicationState {
    ApplicationSettings settings = Resolve(ApplicationSettings{});
    bool quitRequested = false;
    std::function<void()> quitHook;
};

// Built on first call, which avoids depending on the initialisation order of other static objects.
// Construction is thread-safe in C++, but later reads and writes take no lock, so callers must
// keep them from overlapping.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

ApplicationSettings& Current() { return State().settings; }

}  // namespace

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor: return "OSXEditor";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new enumerator has no name.
    return "Unknown";
}

namespace {

struct LanguageEntry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;  // ISO 639-1, "" when the language has no locale of its own here
};

// A new SystemLanguage needs a row here, or its name prints as "Unknown" and no locale leads to
// it. The Chinese rows have no code because "zh" alone cannot tell the scripts apart; the locale
// parser settles that before it searches.
constexpr std::array kLanguages{
    LanguageEntry{SystemLanguage::Afrikaans, "Afrikaans", "af"},
    LanguageEntry{SystemLanguage::Arabic, "Arabic", "ar"},
    LanguageEntry{SystemLanguage::Basque, "Basque", "eu"},
    LanguageEntry{SystemLanguage::Belarusian, "Belarusian", "be"},
    LanguageEntry{SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    LanguageEntry{SystemLanguage::Catalan, "Catalan", "ca"},
    LanguageEntry{SystemLanguage::Chinese, "Chinese", ""},
    LanguageEntry{SystemLanguage::Czech, "Czech", "cs"},
    LanguageEntry{SystemLanguage::Danish, "Danish", "da"},
    LanguageEntry{SystemLanguage::Dutch, "Dutch", "nl"},
    LanguageEntry{SystemLanguage::English, "English", "en"},
    LanguageEntry{SystemLanguage::Estonian, "Estonian", "et"},
    LanguageEntry{SystemLanguage::Faroese, "Faroese", "fo"},
    LanguageEntry{SystemLanguage::Finnish, "Finnish", "fi"},
    LanguageEntry{SystemLanguage::French, "French", "fr"},
    LanguageEntry{SystemLanguage::German, "German", "de"},
    LanguageEntry{SystemLanguage::Greek, "Greek", "el"},
    LanguageEntry{SystemLanguage::Hebrew, "Hebrew", "he"},
    LanguageEntry{SystemLanguage::Hungarian, "Hungarian", "hu"},
    LanguageEntry{SystemLanguage::Icelandic, "Icelandic", "is"},
    LanguageEntry{SystemLanguage::Indonesian, "Indonesian", "id"},
    LanguageEntry{SystemLanguage::Italian, "Italian", "it"},
    LanguageEntry{SystemLanguage::Japanese, "Japanese", "ja"},
    LanguageEntry{SystemLanguage::Korean, "Korean", "ko"},
    LanguageEntry{SystemLanguage::Latvian, "Latvian", "lv"},
    LanguageEntry{SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    LanguageEntry{SystemLanguage::Norwegian, "Norwegian", "no"},
    LanguageEntry{SystemLanguage::Polish, "Polish", "pl"},
    LanguageEntry{SystemLanguage::Portuguese, "Portuguese", "pt"},
    LanguageEntry{SystemLanguage::Romanian, "Romanian", "ro"},
    LanguageEntry{SystemLanguage::Russian, "Russian", "ru"},
    LanguageEntry{SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    LanguageEntry{SystemLanguage::Slovak, "Slovak", "sk"},
    LanguageEntry{SystemLanguage::Slovenian, "Slovenian", "sl"},
    LanguageEntry{SystemLanguage::Spanish, "Spanish", "es"},
    LanguageEntry{SystemLanguage::Swedish, "Swedish", "sv"},
    LanguageEntry{SystemLanguage::Thai, "Thai", "th"},
    LanguageEntry{SystemLanguage::Turkish, "Turkish", "tr"},
    LanguageEntry{SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    LanguageEntry{SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    LanguageEntry{SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    LanguageEntry{SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    LanguageEntry{SystemLanguage::Unknown, "Unknown", ""},
};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    for (const auto& entry : kLanguages) {
        if (entry.language == language) return entry.name;
    }
    return "Unknown";
}

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

// Reduces the locale to a lower-case language and the remainder, treats special codes first, then
// searches the table. "pt_BR.UTF-8" becomes "pt" and "br", giving Portuguese; "C" becomes "c",
// which has no row, giving Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    // "zh_TW.UTF-8@euro" -> language "zh", territory "tw", script from "zh-Hant" style names.
    std::string name = lower(locale.substr(0, locale.find_first_of(".@")));
    // Lets "zh-Hant" and "zh_TW" be split by the same code.
    std::replace(name.begin(), name.end(), '-', '_');
    std::string language = name.substr(0, name.find('_'));
    std::string rest = name.find('_') == std::string::npos ? std::string() : name.substr(name.find('_') + 1);
    if (language == "zh") {
        // The script may sit anywhere in the remainder, as in "hant_hk", but a territory must be
        // all of it. Plain "zh" and "zh_CN" fall through to simplified.
        bool traditional = rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // The table has one code per language, so variants and older codes are mapped by hand: both
    // written forms of Norwegian here, then the former codes for Hebrew and Indonesian.
    if (language == "nb" || language == "nn") return SystemLanguage::Norwegian;
    if (language == "iw") return SystemLanguage::Hebrew;
    if (language == "in") return SystemLanguage::Indonesian;
    if (language == "sr" || language == "hr" || language == "bs") return SystemLanguage::SerboCroatian;
    if (language.empty()) return SystemLanguage::Unknown;
    for (const auto& entry : kLanguages) {
        if (!entry.code.empty() && entry.code == language) return entry.language;
    }
    return SystemLanguage::Unknown;
}

// Replaces all settings, including values changed through setters, but leaves the quit flag and
// hook alone. Passing settings() itself works, because Resolve copies before the assignment.
void Application::Configure(const ApplicationSettings& settings) {
    Current() = Resolve(settings);
}

// Derived values are worked out again, so environment changes made since the last call take
// effect.
void Application::Reset() {
    Configure(ApplicationSettings{});
    State().quitRequested = false;
    State().quitHook = nullptr;
}

const ApplicationSettings& Application::settings() { return Current(); }

const std::string& Application::persistentDataPath() { return Current().persistentDataPath; }
const std::string& Application::temporaryCachePath() { return Current().temporaryCachePath; }
const std::string& Application::streamingAssetsPath() { return Current().streamingAssetsPath; }
const std::string& Application::dataPath() { return Current().dataPath; }
const std::string& Application::companyName() { return Current().companyName; }
const std::string& Application::productName() { return Current().productName; }
const std::string& Application::identifier() { return Current().identifier; }
const std::string& Application::version() { return Current().version; }
const std::string& Application::deviceUniqueIdentifier() { return Current().deviceUniqueIdentifier; }

RuntimePlatform Application::platform() { return Current().platform; }
// isEditor and isMobilePlatform read this field on each call, so they follow the change at once.
void Application::platform(RuntimePlatform value) { Current().platform = value; }
SystemLanguage Application::systemLanguage() { return Current().systemLanguage; }
// Setting Unknown here stores Unknown; the environment is consulted only by Configure and Reset.
void Application::systemLanguage(SystemLanguage value) { Current().systemLanguage = value; }
NetworkReachability Application::internetReachability() { return Current().internetReachability; }
void Application::internetReachability(NetworkReachability value) { Current().internetReachability = value; }
bool Application::isPlaying() { return Current().isPlaying; }
void Application::isPlaying(bool value) { Current().isPlaying = value; }
int Application::targetFrameRate() { return Current().targetFrameRate; }
void Application::targetFrameRate(int value) { Current().targetFrameRate = value; }

bool Application::isEditor() {
    switch (Current().platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::LinuxEditor: return true;
        default: return false;
    }
}

bool Application::isMobilePlatform() {
    RuntimePlatform p = Current().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

void Application::ReclaimMemory() {
#if defined(__GLIBC__)
    // The argument is the amount of spare memory to leave at the top of the heap, so zero gives
    // back as much as possible. With other C libraries the method does nothing.
    malloc_trim(0);
#endif
}

// The flag is raised before the hook runs, so the hook already sees quitRequested() as true. It
// stays raised until Reset, and each further call runs the hook again.
void Application::Quit() {
    State().quitRequested = true;
    // Copied first: the hook may replace itself.
    std::function<void()> hook = State().quitHook;
    if (hook) hook();
}

bool Application::quitRequested() { return State().quitRequested; }

// Replaces the earlier hook; an empty function removes it.
void Application::SetQuitHook(std::function<void()> hook) { State().quitHook = std::move(hook); }

}  // namespace platform
