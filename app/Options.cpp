#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>
#include <ostream>
#include <string_view>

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

// A picture size, "WxH": two whole numbers above 0.
std::string CheckSize(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    auto whole = [](std::string_view part) {
        int v = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos && ec == std::errc() &&
               end == part.data() + part.size() && v > 0;
    };
    if (x == std::string::npos || !whole(std::string_view(text).substr(0, x)) || !whole(std::string_view(text).substr(x + 1)))
        return "takes a size as WIDTHxHEIGHT in pixels, both above 0, not \"" + text + "\"";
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
    auto* window = cli.add_flag_callback(
        "--window", [&options] { options.display.mode = DisplayMode::Window; },
        "Draw in a desktop window (the default when a display is there)");
    auto* headless = cli.add_flag_callback(
        "--headless", [&options] { options.display.mode = DisplayMode::Headless; },
        "Draw without a window, through the offscreen driver (or not at all without it)");
    window->excludes(headless);
    cli.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
               const std::size_t x = text.find_first_of("xX");
               std::from_chars(text.data(), text.data() + x, options.display.width);
               std::from_chars(text.data() + x + 1, text.data() + text.size(), options.display.height);
           },
           "The window's (or the offscreen picture's) size in pixels")
        ->type_name("WxH")
        ->check(CLI::Validator(CheckSize, ""));
    cli.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file")->type_name("FILE.png");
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
