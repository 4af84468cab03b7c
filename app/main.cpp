// The game's executable: reads its settings, makes the engine world, opens build scene 0 and
// runs frames until the game quits (or, with --frames N, for N frames).

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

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
    bool headless = true;
};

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
            o.headless = true;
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
        std::cerr << "usage: truckgame [--frames N] [--assets DIR] [--headless]\n";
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

    if (!SceneManager::LoadBuildList() || SceneManager::buildList().empty()) {
        Log::Error("No scenes to run: the build list under " + options.assets + " is missing or empty");
        return 1;
    }
    if (SceneManager::LoadSceneImmediate(SceneManager::buildList().front()) == nullptr) return 1;
    Log::Info("Opened scene " + SceneManager::GetActiveScene().name());

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto frameBudget = std::chrono::microseconds(1000000 / 60);
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (Application::quitRequested()) break;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (options.headless && options.frames >= 0) dt = 1.0f / 60.0f;  // a scripted run is reproducible
        world.Step(dt);
        if (options.frames < 0) std::this_thread::sleep_until(now + frameBudget);
    }
    world.SendApplicationQuit();
    AudioSystem::SetDefaultBackend(nullptr);
    Log::Info("Game exited after " + std::to_string(world.time().frameCount) + " frames");
    return 0;
}
