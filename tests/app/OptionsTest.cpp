#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

struct CommandLineCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;          // -1: the game runs
    int frames;            // when it runs
    int width;             // when it runs, the picture's width
    const char* said;      // part of what it prints (on the error stream when it refuses)
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, RunsOrStopsWithItsReason) {
    const CommandLineCase& c = GetParam();
    std::vector<const char*> argv{"truckgame"};
    for (const std::string& a : c.args) argv.push_back(a.c_str());
    Options options;
    std::ostringstream out, err;
    const auto stop = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, out, err);
    EXPECT_EQ(stop.value_or(-1), c.exitCode);
    if (!stop) {
        EXPECT_EQ(options.frames, c.frames);
        EXPECT_EQ(options.display.width, c.width);
    }
    const std::string& shown = c.exitCode > 0 ? err.str() : out.str();
    EXPECT_NE(shown.find(c.said), std::string::npos) << "out: " << out.str() << "\nerr: " << err.str();
    if (c.exitCode == 0) EXPECT_TRUE(err.str().empty()) << "help goes to standard output";
}

INSTANTIATE_TEST_SUITE_P(
    App, CommandLine,
    ::testing::Values(
        CommandLineCase{"NothingRunsUntilQuit", {}, -1, -1, 1280, ""},
        CommandLineCase{"FramesAssetsAndSize", {"--frames", "30", "--assets", "/tmp/a", "--headless", "--size", "320x180"}, -1, 30, 320, ""},
        CommandLineCase{"ZeroFrames", {"--frames=0"}, -1, 0, 1280, ""},
        CommandLineCase{"HelpPrintsEveryOption", {"--help"}, 0, -1, 1280, "--screenshot"},
        CommandLineCase{"LettersAreNoCount", {"--frames", "abc"}, 2, -1, 1280, "takes a whole number from 0 up, not \"abc\""},
        CommandLineCase{"TrailingLettersAreNoCount", {"--frames", "3x"}, 2, -1, 1280, "not \"3x\""},
        CommandLineCase{"NoNegativeCount", {"--frames", "-5"}, 2, -1, 1280, "not \"-5\""},
        CommandLineCase{"NoOtherBase", {"--frames", "0x10"}, 2, -1, 1280, "not \"0x10\""},
        CommandLineCase{"NoOverflow", {"--frames", "99999999999"}, 2, -1, 1280, "takes at most 2147483647 frames"},
        CommandLineCase{"ACountIsNeeded", {"--frames"}, 2, -1, 1280, "--frames"},
        CommandLineCase{"NoEmptySize", {"--size", "0x5"}, 2, -1, 1280, "not \"0x5\""},
        CommandLineCase{"NoHalfSize", {"--size", "640x"}, 2, -1, 1280, "not \"640x\""},
        CommandLineCase{"WindowOrHeadlessNotBoth", {"--window", "--headless"}, 2, -1, 1280, "excludes"},
        CommandLineCase{"UnknownOptions", {"--fly"}, 2, -1, 1280, "--fly"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
