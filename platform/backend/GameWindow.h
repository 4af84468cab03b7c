#pragma once
// The desktop face of the game: an SDL2 window with an OpenGL 3.3 core context (vsync on),
// or, headless, the same on SDL's offscreen driver (Mesa's software renderer through EGL), so
// tests and screenshots draw real pixels without a display. It owns the GL backend, feeds the
// world's input service (the mouse also stands in for touch 0, as the input service does)
// and keeps the world's Screen in step with the drawable size and its orientation.
//
//     std::string error;
//     auto window = GameWindow::Open(options, error);      // nullptr and a reason when it fails
//     RenderSystem::Current().backend(&window->backend());
//     for (;;) { window->PumpEvents(world); world.Step(dt); window->Present(); }

#include <memory>
#include <string>

#include "platform/backend/GlBackend.h"

struct SDL_Window;

namespace platform {

class World;

struct WindowOptions {
    std::string title = "Truck Parking";
    int width = 1280;
    int height = 720;
    // The offscreen driver, whatever display there is.
    bool offscreen = false;
    bool vsync = true;
};

class GameWindow {
public:
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    GlBackend& backend() { return *m_backend; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // "x11", "wayland", "offscreen", ...
    const char* driver() const;

    // Hands what the devices said since the last call to the world: keys, mouse, wheel,
    // text, fingers, size changes, focus; a close request asks the application to quit.
    void PumpEvents(World& world);
    // Shows the frame drawn (what ReadPixels of the screen reads until then).
    void Present();

private:
    GameWindow() = default;
    void Resized(World& world, int width, int height);
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<GlBackend> m_backend;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace platform
