// The game's executable: reads its command line and settings, makes the engine world, opens
// build scene 0 and runs frames until the game quits (or, with --frames N, for N frames), in a
// window or headless.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/AllTypes.h"
#include "app/Display.h"
#include "app/Options.h"
#include "core/BuildSettings.h"
#include "platform/net/WebRequest.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/SdlMixerBackend.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"
#include "platform/services/AnalyticsService.h"
#include "platform/device/LinkOpener.h"

int main(int argc, char** argv) {
    Options options;
    if (auto stop = ParseCommandLine(argc, argv, options, std::cout, std::cerr)) return *stop;

    using namespace platform;
    ApplicationSettings settings;
    settings.dataPath = options.assets;
    Application::Configure(settings);
    if (!BuildSettings::Load((std::filesystem::path(options.assets) / "Settings.json").string())) return 1;
    platform::WebRequestSystem::TrustCertificateFile(BuildSettings::Current().promotionTrustFile);

    RegisterAllTypes();
    // What the game counts is kept beside its saved progress; links open in the system's browser.
    AnalyticsService::SetLogFile((std::filesystem::path(Application::persistentDataPath()) / "analytics.log").string());
    LinkOpener::SetLauncher(&LinkOpener::LaunchWithSystem);
    // Without a device the game runs silent (one warning says so); headless runs are silent.
    AudioSystem::SetDefaultBackend(options.headless ? nullptr : OpenAudioDevice());
    World world;
    Display display;
    std::string error;
    DisplayOptions shown;
    shown.mode = options.headless ? DisplayMode::Headless : options.window ? DisplayMode::Window : DisplayMode::Auto;
    shown.width = options.width;
    shown.height = options.height;
    if (!display.Open(shown, world, error)) {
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
        // The last frame is read back before it is shown, while it is still the one drawn.
        const bool lastFrame = Application::quitRequested() || frame + 1 == options.frames;
        if (lastFrame && !options.screenshot.empty()) {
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
