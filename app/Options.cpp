/*
 * Declares the options on a CLI11 parser bound to the caller's Options and turns the outcome of
 * parsing into an exit code. Frame counts and sizes are taken as text: a validator checks the
 * whole string first, then a callback converts it, which is why the callbacks ignore conversion
 * results. An option that is not given leaves its field at the default.
 */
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
    // The empty text needs its own test, since a search for a wrong character finds none in it.
    // Refusing the minus sign also keeps -1, which means no limit, from being typed as a count.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return "takes a whole number from 0 up, not \"" + text + "\"";
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still overflow: 2147483647 passes, while 2147483648 gives an out-of-range
    // error and is refused.
    if (ec != std::errc() || end != text.data() + text.size())
        return "takes at most " + std::to_string(std::numeric_limits<int>::max()) + " frames, not " + text;
    return {};
}

// A screen size: two whole numbers from 1 up with an x between them, "1280x720".
bool ReadSize(const std::string& text, int& width, int& height) {
    // Splits at the first x. In "1280x720x2" the second part is "720x2", which then fails the
    // digit test.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
    auto whole = [](std::string_view part, int& out) {
        if (part.find_first_not_of("0123456789") != std::string_view::npos) return false;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size() && out > 0 && out <= 16384;
    };
    // Parsed into locals first, so the caller's width and height stay untouched unless both halves
    // are good: "1280x0" changes neither.
    int w = 0, h = 0;
    if (!whole(std::string_view(text).substr(0, x), w) || !whole(std::string_view(text).substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

// An empty answer tells CLI11 the text is accepted; other text becomes the error message.
std::string CheckSize(const std::string& text) {
    int w = 0, h = 0;
    return ReadSize(text, w, h) ? std::string() : "takes a width and a height in pixels from 1 to 16384, as 1280x720, not \"" + text + "\"";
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
    // The pointer is kept so that --window can exclude this flag. Giving both is a parse error, so
    // main never has to settle a conflict between them.
    auto* headless = cli.add_flag("--headless", options.headless,
                                  "Run without a window or sound device; frames are drawn offscreen (the software renderer) when it is there");
    cli.add_flag("--window", options.window, "Open a window (the default when there is a display); without a display, stop with a message")
        ->excludes(headless);
    cli.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { ReadSize(text, options.width, options.height); },
           "The window's size, or the offscreen screen's, in pixels (1280x720 unless given)")
        ->type_name("WxH")
        ->check(CLI::Validator(CheckSize, ""));
    cli.add_option("--screenshot", options.screenshot, "Write the last frame, read back from the screen, to this PNG file")->type_name("FILE.png");
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err) {
    CLI::App cli("Truck Parking: park trucks, diggers and other working vehicles.", "truckgame");
    DeclareOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 prints the help or the error itself and returns its own code. Zero, as after
        // --help, is kept, and its various error codes become 2.
        const int code = cli.exit(e, out, err);
        return code == 0 ? 0 : 2;
    }
    return std::nullopt;
}
