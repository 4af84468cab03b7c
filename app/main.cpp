// The game's executable: reads its settings, makes the engine world, opens build scene 0 and
// runs frames until the game quits (or, with --frames N, for N frames), in a window or headless.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "app/Display.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "app/AllTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/SdlMixerBackend.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"

namespace {

struct Options {
    int frames = -1;  // -1: until quit
    std::string assets = "assets";
    DisplayOptions display;
    std::string screenshot;  // PNG of the last frame
};

bool ParseSize(const std::string& text, DisplayOptions& d) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0) return false;
    d.width = w;
    d.height = h;
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--frames") {
            const char* v = next();
            if (v == nullptr) return false;
            o.frames = std::atoi(v);
        } else if (a == "--assets") {
            const char* v = next();
            if (v == nullptr) return false;
            o.assets = v;
        } else if (a == "--headless") {
            o.display.mode = DisplayMode::Headless;
        } else if (a == "--window") {
            o.display.mode = DisplayMode::Window;
        } else if (a == "--size") {
            const char* v = next();
            if (v == nullptr || !ParseSize(v, o.display)) return false;
        } else if (a == "--screenshot") {
            const char* v = next();
            if (v == nullptr) return false;
            o.screenshot = v;
        } else if (a == "--help" || a == "-h") {
            return false;
        } else {
            std::cerr << "unknown option " << a << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << "usage: truckgame [--frames N] [--assets DIR] [--window | --headless] [--size WxH] [--screenshot FILE.png]\n";
        return 2;
    }
    using namespace platform;
    ApplicationSettings settings;
    settings.dataPath = options.assets;
    Application::Configure(settings);

    RegisterAllTypes();
    // Without a device the game runs silent (one warning says so).
    AudioSystem::SetDefaultBackend(OpenAudioDevice());
    World world;
    Display display;
    std::string error;
    if (!display.Open(options.display, world, error)) {
        std::cerr << error << "\n";
        return 1;
    }

    if (!SceneManager::LoadBuildList() || SceneManager::buildList().empty()) {
        Log::Error("No scenes to run: the build list under " + options.assets + " is missing or empty");
        return 1;
    }
    if (SceneManager::LoadSceneImmediate(SceneManager::buildList().front()) == nullptr) return 1;
    Log::Info("Opened scene " + SceneManager::GetActiveScene().name());

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto frameBudget = std::chrono::microseconds(1000000 / 60);
    bool shotSaved = false;
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (Application::quitRequested()) break;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (options.frames >= 0) dt = 1.0f / 60.0f;  // a scripted run is reproducible
        display.BeginFrame(world);
        world.Step(dt);
        const bool last = Application::quitRequested() || frame + 1 == options.frames;
        if (last && !options.screenshot.empty()) {
            shotSaved = display.SaveScreenshot(options.screenshot, error);
            if (shotSaved) Log::Info("Screenshot saved to " + options.screenshot);
            else Log::Error("No screenshot: " + error);
        }
        display.Present();
        if (options.frames < 0) std::this_thread::sleep_until(now + frameBudget);
    }
    world.SendApplicationQuit();
    display.Close();
    AudioSystem::SetDefaultBackend(nullptr);
    Log::Info("Game exited after " + std::to_string(world.time().frameCount) + " frames");
    return options.screenshot.empty() || shotSaved ? 0 : 1;
}
