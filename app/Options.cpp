#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>
#include <ostream>

namespace {

// A count of frames: digits only (no sign, no base prefix, no fraction), and no more than an
// int holds.
std::string CheckFrameCount(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return "takes a whole number from 0 up, not \"" + text + "\"";
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return "takes at most " + std::to_string(std::numeric_limits<int>::max()) + " frames, not " + text;
    return {};
}

}  // namespace

void DeclareOptions(CLI::App& cli, Options& options) {
    cli.add_option_function<std::string>(
           "--frames", [&options](const std::string& text) { std::from_chars(text.data(), text.data() + text.size(), options.frames); },
           "Run this many frames of 1/60 s each, then quit (a run that repeats exactly); without it the game runs until it quits")
        ->type_name("N")
        ->check(CLI::Validator(CheckFrameCount, ""));
    cli.add_option("--assets", options.assets, "The assets folder: the build list, scenes, templates and Settings.json")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_flag("--headless", options.headless, "Run without a window or sound device");
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err) {
    CLI::App cli("Truck Parking: park trucks, diggers and other working vehicles.", "truckgame");
    DeclareOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e, out, err);
        return code == 0 ? 0 : 2;
    }
    return std::nullopt;
}
