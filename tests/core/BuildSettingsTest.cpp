/*
 * Checks how build settings are read from a JSON file laid over built-in defaults, and what
 * reaches the log on the way. The loaded settings are shared by the whole process, so the fixture
 * puts defaults back before and after each test. A test writes its text to a file in a temporary
 * directory, loads it, then reads the current settings and the captured log lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/BuildSettings.h"
#include "platform/base/Files.h"
#include "platform/base/LogCapture.h"

using namespace platform;

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        BuildSettings::UseForTests(BuildSettings{});
        // The process id keeps test processes running side by side out of each other's directory.
        // Tests within one process reuse the name, which is why TearDown removes the whole
        // directory.
        dir = std::filesystem::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        file = (dir / "Settings.json").string();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        BuildSettings::UseForTests(BuildSettings{});
    }
    bool LoadText(const std::string& text) {
        Files::WriteAllText(file, text);
        return BuildSettings::Load(file);
    }
    ScopedLogCapture capture;
    std::filesystem::path dir;
    std::string file;
};

TEST_F(Settings, AMissingFileMeansTheDefaults) {
    EXPECT_TRUE(BuildSettings::Load((dir / "none.json").string()));
    EXPECT_EQ(BuildSettings::Current().adsAppKey, "b2e4a91c");
    EXPECT_EQ(BuildSettings::Current().promotionPort, 8090);
    EXPECT_EQ(capture.sink().Count(LogLevel::Error), 0u);
}

TEST_F(Settings, TheFileSetsWhatItNamesAndTheRestKeepTheirDefaults) {
    ASSERT_TRUE(LoadText(R"({"promotionHost": "promo.test", "promotionPort": 9443, "promotionSecret": "s3cr3t"})"));
    const BuildSettings& s = BuildSettings::Current();
    EXPECT_EQ(s.promotionHost, "promo.test");
    EXPECT_EQ(s.promotionPort, 9443);
    EXPECT_EQ(s.promotionSecret, "s3cr3t");
    EXPECT_EQ(s.promotionAppKey, "7c3447006fd078d794a12136af87e9d1");
    EXPECT_FALSE(capture.sink().Contains("s3cr3t")) << "a secret never reaches the log";
}

// A malformed file is one error naming the file and the place, never a value, and changes nothing.
TEST_F(Settings, AMalformedFileIsOneErrorWithItsPlaceAndNoValue) {
    struct Case {
        const char* text;
        const char* place;
    };
    // In the first case column 43 is the closing quote of "adsAppKey", the string found where a
    // comma or brace was due. 1e400 is too large for a double, and 70000 is above 65535, the
    // highest port.
    const Case cases[] = {
        {"{\"promotionSecret\": \"topsecret\" \"adsAppKey\": 1}", "line 1, column 43"},
        {"{\"promotionSecret\": \"topsecret\", \"promotionPort\": 1e400}", "line 1, column"},
        {"[\"topsecret\"]", "at the top"},
        {"{\"promotionSecret\": \"topsecret\", \"promotionPort\": \"8090\"}", "\"promotionPort\": a port is a whole number"},
        {"{\"promotionPort\": 70000, \"promotionSecret\": \"topsecret\"}", "\"promotionPort\""},
        {"{\"promotionSecret\": 12345}", "\"promotionSecret\": the value must be text"},
    };
    for (const Case& c : cases) {
        // The capture lasts for the whole test, so without clearing it the count of exactly one
        // error would fail from the second case on.
        capture.sink().Clear();
        EXPECT_FALSE(LoadText(c.text)) << c.text;
        ASSERT_EQ(capture.sink().Count(LogLevel::Error), 1u) << c.text;
        const std::string line = capture.sink().entries().back().text;
        EXPECT_NE(line.find("Settings file \"" + file + "\" is malformed"), std::string::npos) << line;
        EXPECT_NE(line.find(c.place), std::string::npos) << line;
        EXPECT_EQ(line.find("topsecret"), std::string::npos) << line;
        // Several cases put a well-formed secret before the faulty part, so a loader that stored
        // values while reading would fail here.
        EXPECT_EQ(BuildSettings::Current().promotionSecret, "") << c.text;
    }
}

TEST_F(Settings, UnknownKeysAreNamedAndIgnored) {
    // A misspelt key is only a warning and the load still succeeds.
    EXPECT_TRUE(LoadText(R"({"promotionHots": "x"})"));
    EXPECT_TRUE(capture.sink().Contains("unknown setting \"promotionHots\"", LogLevel::Warning));
}

}  // namespace
