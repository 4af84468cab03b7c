/*
 * Checks the process-wide Application state: folders, identity, platform flags, language and the
 * quit request. A case typically sets environment variables or an ApplicationSettings value, calls
 * Reset or Configure, and compares what the static getters then answer. Variables are changed
 * before that call, so the new values are in place whenever they are read. Since both the
 * environment and the settings outlive a single case, the fixtures that touch them put them back.
 * Parameter tables cover the platform flags and the locale names.
 */
#include "platform/base/Application.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    // An empty optional removes the variable, which is a different state from setting it to an
    // empty text.
    void Set(const char* name, std::optional<std::string> value) {
        // Only the first change of a name is remembered. The language test sets LC_ALL twice;
        // saving again on the second call would record the test's own unset state and lose the
        // real value.
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name);
            // The text is copied because a later setenv may invalidate the pointer getenv
            // returned. A variable that did not exist is remembered as nullopt.
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() { Restore(); }
    void Restore() {
        for (const auto& [name, value] : m_saved) {
            // A variable that was absent must be removed again, not left behind with a value.
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        // With the map empty a second Restore does nothing, so the fixture can call it early and
        // the destructor can still run it.
        m_saved.clear();
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

class ApplicationTest : public ::testing::Test {
protected:
    // The next test starts from the real environment's defaults.
    ~ApplicationTest() override {
        // The environment goes back first, so Reset cannot pick up the test's values. Waiting for
        // the destructor of m_env would be too late, because members are destroyed after this body
        // has run.
        m_env.Restore();
        Application::Reset();
    }
    ScopedEnvironment m_env;
};

TEST_F(ApplicationTest, DesktopFoldersFollowTheXdgVariablesOrTheHomeFolder) {
    m_env.Set("HOME", "/home/player");
    m_env.Set("XDG_DATA_HOME", std::nullopt);
    m_env.Set("XDG_CACHE_HOME", std::nullopt);
    Application::Reset();
    EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/TruckParking/TruckParking");
    EXPECT_EQ(Application::temporaryCachePath(), "/home/player/.cache/TruckParking/TruckParking");

    // HOME still names the player's folder here, so the expected paths show that the XDG variables
    // win over it. The company and product folders are appended directly to them.
    m_env.Set("XDG_DATA_HOME", "/data");
    m_env.Set("XDG_CACHE_HOME", "/cache");
    ApplicationSettings settings;
    settings.companyName = "Pallix";
    settings.productName = "Truck Parking";
    Application::Configure(settings);
    EXPECT_EQ(Application::persistentDataPath(), "/data/Pallix/Truck Parking");
    EXPECT_EQ(Application::temporaryCachePath(), "/cache/Pallix/Truck Parking");
    // No identifier was configured, so it is expected to be built from the company and product
    // names, in lower case and without the space: "Truck Parking" gives "truckparking".
    EXPECT_EQ(Application::identifier(), "com.pallix.truckparking");
    EXPECT_EQ(Application::productName(), "Truck Parking");
}

TEST_F(ApplicationTest, ConfiguredValuesAreKeptAsGiven) {
    ApplicationSettings settings;
    // The capitals must survive, unlike in an identifier derived from the names.
    settings.identifier = "com.Example.Game";
    settings.version = "2.3.1";
    settings.persistentDataPath = "/p";
    settings.temporaryCachePath = "/t";
    settings.dataPath = "/game/assets";
    settings.deviceUniqueIdentifier = "device-1";
    settings.platform = RuntimePlatform::Android;
    settings.systemLanguage = SystemLanguage::Korean;
    settings.internetReachability = NetworkReachability::NotReachable;
    settings.targetFrameRate = 60;
    Application::Configure(settings);

    EXPECT_EQ(Application::identifier(), "com.Example.Game");
    EXPECT_EQ(Application::version(), "2.3.1");
    EXPECT_EQ(Application::persistentDataPath(), "/p");
    EXPECT_EQ(Application::temporaryCachePath(), "/t");
    EXPECT_EQ(Application::dataPath(), "/game/assets");
    // The settings above give no separate streaming path; it is expected to equal dataPath.
    EXPECT_EQ(Application::streamingAssetsPath(), "/game/assets");
    EXPECT_EQ(Application::deviceUniqueIdentifier(), "device-1");
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(Application::isPlaying());
}

TEST_F(ApplicationTest, DeviceIdentifierIsStableHexAndDiffersPerGame) {
    Application::Reset();
    std::string first = Application::deviceUniqueIdentifier();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    // Starting over must give the same value, so an identifier drawn at random on each Reset would
    // fail here.
    Application::Reset();
    EXPECT_EQ(Application::deviceUniqueIdentifier(), first);

    ApplicationSettings other;
    // Only the game's identifier differs from the defaults, so it alone has to change the result.
    other.identifier = "com.other.game";
    Application::Configure(other);
    EXPECT_NE(Application::deviceUniqueIdentifier(), first);
}

struct PlatformCase {
    RuntimePlatform platform;
    bool editor;
    bool mobile;
};

class ApplicationPlatform : public ::testing::TestWithParam<PlatformCase> {
protected:
    // The platform setter changes shared state, and without this the last platform of the table
    // would stay set for later tests.
    void TearDown() override { Application::Reset(); }
};

TEST_P(ApplicationPlatform, EditorAndMobileFlagsFollowThePlatform) {
    const PlatformCase& c = GetParam();
    Application::platform(c.platform);
    EXPECT_EQ(Application::isEditor(), c.editor) << RuntimePlatformName(c.platform);
    EXPECT_EQ(Application::isMobilePlatform(), c.mobile) << RuntimePlatformName(c.platform);
}

// Editors raise only the first flag, phones only the second, and desktop players neither.
INSTANTIATE_TEST_SUITE_P(All, ApplicationPlatform, ::testing::Values(
    PlatformCase{RuntimePlatform::WindowsEditor, true, false},
    PlatformCase{RuntimePlatform::OSXEditor, true, false},
    PlatformCase{RuntimePlatform::LinuxEditor, true, false},
    PlatformCase{RuntimePlatform::WindowsPlayer, false, false},
    PlatformCase{RuntimePlatform::OSXPlayer, false, false},
    PlatformCase{RuntimePlatform::LinuxPlayer, false, false},
    PlatformCase{RuntimePlatform::Android, false, true},
    PlatformCase{RuntimePlatform::IPhonePlayer, false, true}));

struct LocaleCase {
    const char* locale;
    SystemLanguage language;
};

class ApplicationLocale : public ::testing::TestWithParam<LocaleCase> {};

// Names are compared instead of enum values so that a failure prints readable languages.
TEST_P(ApplicationLocale, MapsToTheSystemLanguage) {
    EXPECT_EQ(SystemLanguageName(SystemLanguageFromLocale(GetParam().locale)), SystemLanguageName(GetParam().language))
        << GetParam().locale;
}

// For Chinese the region picks the script, but an explicit script wins: zh-Hant-CN is Traditional
// although CN alone means Simplified. The rows also cover letter case, a hyphen as separator, a
// bare language code, and charset or modifier suffixes that must not matter.
INSTANTIATE_TEST_SUITE_P(Names, ApplicationLocale, ::testing::Values(
    LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
    LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
    LocaleCase{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
    LocaleCase{"zh_HK", SystemLanguage::ChineseTraditional},
    LocaleCase{"zh-Hant-CN", SystemLanguage::ChineseTraditional},
    LocaleCase{"en_US.UTF-8", SystemLanguage::English},
    LocaleCase{"EN_gb", SystemLanguage::English},
    LocaleCase{"ja_JP.eucJP", SystemLanguage::Japanese},
    LocaleCase{"ko", SystemLanguage::Korean},
    LocaleCase{"pt_BR", SystemLanguage::Portuguese},
    LocaleCase{"nb_NO", SystemLanguage::Norwegian},
    LocaleCase{"de_DE@euro", SystemLanguage::German},
    LocaleCase{"C", SystemLanguage::Unknown},
    LocaleCase{"POSIX", SystemLanguage::Unknown},
    LocaleCase{"", SystemLanguage::Unknown}));

TEST_F(ApplicationTest, LanguageComesFromTheLocaleVariablesInPrecedenceOrder) {
    // Both are cleared because a value from the machine running the test could outrank LANG.
    m_env.Set("LC_ALL", std::nullopt);
    m_env.Set("LC_MESSAGES", std::nullopt);
    m_env.Set("LANG", "ja_JP.UTF-8");
    Application::Reset();
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);

    // LANG still says Japanese, so French shows that LC_ALL takes precedence.
    m_env.Set("LC_ALL", "fr_FR.UTF-8");
    Application::Reset();
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
}

TEST_F(ApplicationTest, QuitRaisesTheFlagAndCallsTheHookUntilReset) {
    int calls = 0;
    Application::SetQuitHook([&] { ++calls; });
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(calls, 1);

    // Reset has to drop the hook as well as the flag: the second Quit below leaves the count at 1.
    // It also means no hook holding a reference to the local counter outlives this test.
    Application::Reset();
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
