/*
 * Checks ParseCommandLine from the outside: its return value, the options it fills in and the text
 * it writes to the two streams. One parameterised test runs a table of command lines that either
 * start the game or stop with an exit code, and a separate test covers the drawing options.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// One row of the table. In a row that stops, frames is not checked and its -1 is a filler; in a
// row that runs, -1 is the expected value when no count is given.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;          // -1: the game runs
    int frames;            // when it runs
    const char* said;      // part of what it prints (on the error stream when it refuses)
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, RunsOrStopsWithItsReason) {
    const CommandLineCase& c = GetParam();
    std::vector<const char*> argv{"truckgame"};
    // The pointers borrow from the row's own strings, which outlive the call.
    for (const std::string& a : c.args) argv.push_back(a.c_str());
    Options options;
    std::ostringstream out, err;
    const auto stop = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, out, err);
    // An empty result means the game runs; it is folded to -1 to match the table.
    EXPECT_EQ(stop.value_or(-1), c.exitCode);
    if (!stop) EXPECT_EQ(options.frames, c.frames);

    const std::string& shown = c.exitCode > 0 ? err.str() : out.str();
    // An empty said is found in any text, so rows that run without a message pass here.
    EXPECT_NE(shown.find(c.said), std::string::npos) << "out: " << out.str() << "\nerr: " << err.str();
    if (c.exitCode == 0) EXPECT_TRUE(err.str().empty()) << "help goes to standard output";
}

// The frame counts probe the edges of the number parser: 0 is valid, "3x" must not pass as 3 nor
// "0x10" as 16, and 99999999999 must be refused instead of wrapping round. The name in each row
// becomes part of the test's name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    App, CommandLine,
    ::testing::Values(
        CommandLineCase{"NothingRunsUntilQuit", {}, -1, -1, ""},
        CommandLineCase{"FramesAndAssets", {"--frames", "30", "--assets", "/tmp/a", "--headless"}, -1, 30, ""},
        CommandLineCase{"ZeroFrames", {"--frames=0"}, -1, 0, ""},
        CommandLineCase{"HelpPrintsEveryOption", {"--help"}, 0, -1, "--frames"},
        CommandLineCase{"LettersAreNoCount", {"--frames", "abc"}, 2, -1, "takes a whole number from 0 up, not \"abc\""},
        CommandLineCase{"TrailingLettersAreNoCount", {"--frames", "3x"}, 2, -1, "not \"3x\""},
        CommandLineCase{"NoNegativeCount", {"--frames", "-5"}, 2, -1, "not \"-5\""},
        CommandLineCase{"NoOtherBase", {"--frames", "0x10"}, 2, -1, "not \"0x10\""},
        CommandLineCase{"NoOverflow", {"--frames", "99999999999"}, 2, -1, "takes at most 2147483647 frames"},
        CommandLineCase{"ACountIsNeeded", {"--frames"}, 2, -1, "--frames"},
        CommandLineCase{"UnknownOptions", {"--fly"}, 2, -1, "--fly"},
        CommandLineCase{"HelpNamesTheDrawingOptions", {"--help"}, 0, -1, "--screenshot"},
        CommandLineCase{"WindowOrHeadlessNotBoth", {"--window", "--headless"}, 2, -1, "excludes"},
        CommandLineCase{"SizeNeedsAnX", {"--size", "640"}, 2, -1, "as 1280x720, not \"640\""},
        CommandLineCase{"SizeNotZero", {"--size", "0x5"}, 2, -1, "not \"0x5\""},
        CommandLineCase{"SizeNotNegative", {"--size", "-640x360"}, 2, -1, "not \"-640x360\""},
        CommandLineCase{"SizeNotHuge", {"--size", "99999x5"}, 2, -1, "not \"99999x5\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineDrawing, WindowSizeAndScreenshotAreKept) {
    // The capital X in the size is deliberate: both cases must separate width from height. The
    // count passed below must match this array.
    const char* argv[] = {"truckgame", "--window", "--size", "640X360", "--screenshot", "shot.png"};
    Options options;
    std::ostringstream out, err;
    EXPECT_FALSE(ParseCommandLine(6, argv, options, out, err).has_value()) << err.str();
    EXPECT_TRUE(options.window);
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.width, 640);
    EXPECT_EQ(options.height, 360);
    EXPECT_EQ(options.screenshot, "shot.png");
}

}  // namespace
