#pragma once
// The executable's command line. Every option is declared in DeclareOptions (Options.cpp) and
// kept in Options: a new option is a field here and one declaration there.

#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}

struct Options {
    int frames = -1;                // -1: until the game quits
    std::string assets = "assets";  // the assets folder (data files, the build list, Settings.json)
    bool headless = false;          // no window: the offscreen driver, and no sound device
    bool window = false;            // a window, or a refusal when there is no display
    int width = 1280;               // of the window, or the offscreen screen
    int height = 720;
    std::string screenshot;         // a PNG of the last frame
};

// Declares every option on the parser, bound to `options`.
void DeclareOptions(CLI::App& cli, Options& options);

// Reads the command line into `options`. Answers the exit code when the program should stop
// right away (0 after --help, which prints to `out`; 2 for a command line it refuses, with the
// reason on `err`), or nothing when it should run.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err);
