#pragma once
// A world drawing through OpenGL on SDL's offscreen driver into a small screen, and the
// helpers pixel tests share: read the screen back and keep it as a PNG under the build folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/backend/GameWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {

class GlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    explicit GlFixture(std::function<void()> registerTypes = RegisterRenderTypes, int width = kWidth, int height = kHeight)
        : t(std::move(registerTypes)), m_width(width), m_height(height) {
        WindowOptions o;
        o.offscreen = true;
        o.width = width;
        o.height = height;
        o.vsync = false;
        std::string error;
        window = GameWindow::Open(o, error);
        if (!window) {
            ADD_FAILURE() << "no offscreen OpenGL: " << error;
            return;
        }
        window->PumpEvents(t.world());
        RenderSystem::Current().backend(&window->backend());
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->tag("MainCamera");
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
    }
    ~GlFixture() override {
        if (window) RenderSystem::Current().backend(nullptr);
    }

    // Steps a frame and reads the whole screen back.
    Texture2D* Frame() {
        t.Step();
        Texture2D* shot = Texture2D::Create(m_width, m_height, TextureFormat::RGBA32, false);
        shot->ReadPixels(Rect(0, 0, static_cast<float>(m_width), static_cast<float>(m_height)), 0, 0);
        return shot;
    }
    // The screen pixel under a world point, as the main camera sees it.
    Color At(const Texture2D& shot, const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Keeps the picture as <build>/screenshots/<name>.png.
    static void Keep(const Texture2D& shot, const std::string& name) {
        std::filesystem::create_directories(GAME_SHOT_DIR);
        auto png = shot.EncodeToPNG();
        std::ofstream(std::string(GAME_SHOT_DIR) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    static ::testing::AssertionResult Near(const Color& got, const Color& want, float tol = 0.02f) {
        if (std::fabs(got.r - want.r) <= tol && std::fabs(got.g - want.g) <= tol && std::fabs(got.b - want.b) <= tol)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") wanted (" << want.r << ", "
                                             << want.g << ", " << want.b << ")";
    }

    TestWorld t;
    int m_width, m_height;
    std::unique_ptr<GameWindow> window;
    Camera* camera = nullptr;
};

}  // namespace platform::testing
