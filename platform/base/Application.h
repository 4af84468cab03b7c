#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
};

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Enum names as they print in logs and data ("Android", "ChineseSimplified", ...).
std::string_view RuntimePlatformName(RuntimePlatform platform);
std::string_view SystemLanguageName(SystemLanguage language);
std::string_view NetworkReachabilityName(NetworkReachability reachability);

// The language of a POSIX locale name such as "zh_CN.UTF-8", "zh_TW", "pt_BR" or "C".
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// Everything the application knows about itself, set at start-up (or by a test) in one go.
// Empty paths and identifiers are worked out when the settings are applied:
//   persistentDataPath   $XDG_DATA_HOME (or ~/.local/share) / companyName / productName
//   temporaryCachePath   $XDG_CACHE_HOME (or ~/.cache) / companyName / productName
//   dataPath             the folder "assets" under the working directory
//   streamingAssetsPath  dataPath (the packaged files are the assets folder)
//   identifier           "com." + companyName + "." + productName, spaces removed, lower case
//   deviceUniqueIdentifier  32 hex digits derived from the machine id and the identifier
// The folders are not created here; the application creates those it writes to.
struct ApplicationSettings {
    std::string companyName = "TruckParking";
    std::string productName = "TruckParking";
    std::string identifier;
    std::string version = "1.0";
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string dataPath;
    std::string streamingAssetsPath;
    std::string deviceUniqueIdentifier;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // Unknown means: from the locale in the environment (LC_ALL, LC_MESSAGES, LANG).
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool isPlaying = true;
    int targetFrameRate = -1;  // -1: the platform's default rate
};

// The application's facts and its quit request. Static state in one place: the app configures it
// once at start-up, tests reset it.
class Application {
public:
    static void Configure(const ApplicationSettings& settings);
    // The default desktop settings, and no quit request or quit hook.
    static void Reset();
    // The settings in force, with every derived value filled in.
    static const ApplicationSettings& settings();

    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();
    static const std::string& streamingAssetsPath();
    static const std::string& dataPath();
    static const std::string& companyName();
    static const std::string& productName();
    static const std::string& identifier();
    static const std::string& version();
    static const std::string& deviceUniqueIdentifier();

    static RuntimePlatform platform();
    static void platform(RuntimePlatform value);
    static SystemLanguage systemLanguage();
    static void systemLanguage(SystemLanguage value);
    static NetworkReachability internetReachability();
    static void internetReachability(NetworkReachability value);
    static bool isPlaying();
    static void isPlaying(bool value);
    static int targetFrameRate();
    static void targetFrameRate(int value);

    // True on the editor platforms.
    static bool isEditor();
    // True on Android and the iPhone.
    static bool isMobilePlatform();

    // Hands memory the program has freed back to the system, where the allocator can.
    static void ReclaimMemory();

    // Asks the frame loop to stop after the current frame and calls the quit hook, if one is set.
    static void Quit();
    static bool quitRequested();
    static void SetQuitHook(std::function<void()> hook);
};

}  // namespace platform
