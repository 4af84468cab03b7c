#pragma once
// Where the game's frames go: a desktop window, SDL's offscreen driver when headless (real
// pixels, no display needed), or, headless without that driver, the null renderer. It also
// reads the last frame back for --screenshot.

#include <memory>
#include <string>

namespace platform {
class GameWindow;
class NullBackend;
class World;
}  // namespace platform

enum class DisplayMode { Auto, Window, Headless };

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Auto;
    int width = 1280;
    int height = 720;
};

class Display {
public:
    Display();
    ~Display();

    // False, with the reason, when the mode cannot be had (no display for a window).
    bool Open(const DisplayOptions& options, platform::World& world, std::string& error);
    // Devices into the world, before its frame.
    void BeginFrame(platform::World& world);
    // Shows what the frame drew.
    void Present();
    // Writes what the last frame drew as a PNG; false with the reason when there are no pixels.
    bool SaveScreenshot(const std::string& path, std::string& error);
    // Hands the world's renderer back before the world goes.
    void Close();

    // A display is there to open a window on.
    static bool DisplayAvailable();

private:
    std::unique_ptr<platform::GameWindow> m_window;
    std::unique_ptr<platform::NullBackend> m_null;
};
