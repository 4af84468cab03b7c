#pragma once
// A fresh world with the promotion package's types, a promotion service of ours on loopback
// (its certificate trusted, the build settings pointing at it) and folders of its own for the
// application's files and the promotion cache.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/BuildSettings.h"
#include "outreach/OutreachTypes.h"
#include "platform/base/Application.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "tools/promoserver/PromotionServer.h"

namespace outreachtest {

inline constexpr const char* kSecret = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

class OutreachFixture : public ::testing::Test {
protected:
    OutreachFixture()
        : root(MakeRoot()), world(std::make_unique<platform::testing::TestWorld>(&RegisterOutreachTypes)),
          server(std::make_unique<promoserver::PromotionServer>(root.string())) {
        saved = platform::Application::settings();
        platform::ApplicationSettings mine = saved;
        mine.dataPath = (root / "data").string();
        mine.streamingAssetsPath = (root / "data").string();
        mine.temporaryCachePath = (root / "cache").string();
        mine.persistentDataPath = (root / "persistent").string();
        mine.identifier = "com.truckparking.game";
        platform::Application::Configure(mine);
        BuildSettings settings;
        settings.promotionHost = "127.0.0.1";
        settings.promotionPort = server->port();
        settings.promotionSecret = kSecret;
        BuildSettings::UseForTests(settings);
        platform::WebRequestSystem::TrustCertificateFile(server->certificateFile());
    }
    ~OutreachFixture() override {
        world.reset();
        server.reset();
        platform::WebRequestSystem::TrustCertificateFile("");
        BuildSettings::UseForTests(BuildSettings{});
        platform::Application::Configure(saved);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    platform::testing::TestWorld& t() { return *world; }

    // Frames until `done` holds, letting the network move between them; false when it still
    // does not hold after a few seconds of wall time (a reply that never comes).
    bool StepUntil(const std::function<bool()>& done, float dt = 1.0f / 60.0f) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            platform::WebRequestSystem::Current().Poll(20);
            t().Step(dt);
        }
        return true;
    }
    // Frames until no transfer is under way.
    bool StepUntilQuiet() {
        return StepUntil([] { return platform::WebRequestSystem::Current().activeCount() == 0; });
    }

    // A behaviour to run routines on.
    platform::Behaviour* Host() {
        if (!host) host = platform::GameObject::Create("Host")->AddComponent<platform::Behaviour>();
        return host.get();
    }

    std::filesystem::path root;
    std::unique_ptr<platform::testing::TestWorld> world;
    std::unique_ptr<promoserver::PromotionServer> server;
    platform::Ref<platform::Behaviour> host;
    platform::ApplicationSettings saved;

private:
    static std::filesystem::path MakeRoot() {
        static int counter = 0;
        auto dir = std::filesystem::temp_directory_path() / ("outreach-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir);
        return dir;
    }
};

}  // namespace outreachtest
