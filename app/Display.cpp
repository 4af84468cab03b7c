/*
 * Picks the renderer for a world and lends it out: a GameWindow, on screen or offscreen, or a
 * NullBackend when a headless run cannot have one. On a fresh Display, a successful Open fills
 * just one of the two pointers. The per-frame calls and SaveScreenshot look at m_window alone, so
 * with the null renderer frames pass silently and a screenshot is refused. RenderSystem gets a raw
 * pointer while Display keeps ownership, so Close has to detach it before freeing it.
 */
#include "app/Display.h"

#include <cstdlib>
#include <fstream>

#include "platform/backend/GameWindow.h"
#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/World.h"

using namespace platform;

// Defined here, where GameWindow and NullBackend are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
Display::Display() = default;
Display::~Display() = default;

bool Display::DisplayAvailable() {
    // A variable that is set but empty counts as unset. This reads the environment and contacts no
    // display, so true does not promise that a window will open.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* s = std::getenv(v); s != nullptr && *s != '\0') return true;
    return false;
}

bool Display::Open(const DisplayOptions& options, World& world, std::string& error) {
    const bool window = options.mode == DisplayMode::Window || (options.mode == DisplayMode::Auto && DisplayAvailable());
    WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.offscreen = !window;
    m_window = GameWindow::Open(w, error);
    // SDL falls back to its offscreen driver when there is no display; a window nobody can see
    // is only right when the environment asked for it.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (m_window && window && std::string(m_window->driver()) == "offscreen" && (asked == nullptr || std::string(asked) != "offscreen")) {
        // Dropping the window sends control past the success branch to the refusal below, which
        // wraps this text in its own message.
        m_window.reset();
        error = "no display to open a window on";
    }
    if (m_window) {
        Log::Info("Drawing with " + m_window->backend().rendererName() + " on the " + m_window->driver() + " video driver");
        m_window->PumpEvents(world);
        RenderSystem::Of(world).backend(&m_window->backend());
        return true;
    }
    if (window) {
        error = "No window: " + error + ". Run with --headless to play without a display";
        return false;
    }
    Log::Warning("Headless without the offscreen driver (" + error + "): frames are not drawn");
    // The failure has been logged and Open is about to succeed, so the caller must not find a
    // stale reason.
    error.clear();
    m_null = std::make_unique<NullBackend>();
    world.System<ScreenState>().SetSize(options.width, options.height);
    RenderSystem::Of(world).backend(m_null.get());
    return true;
}

void Display::BeginFrame(World& world) {
    if (m_window) m_window->PumpEvents(world);
}

void Display::Present() {
    if (m_window) m_window->Present();
}

bool Display::SaveScreenshot(const std::string& path, std::string& error) {
    if (!m_window) {
        error = "no pixels to save: the game was run without a renderer that draws";
        return false;
    }
    const int w = m_window->width(), h = m_window->height();
    Texture2D shot(w, h, TextureFormat::RGBA32, false);
    RenderTexture::active(nullptr);
    shot.ReadPixels(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
    const std::vector<std::uint8_t> png = shot.EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened leaves the stream failed and the write does nothing, so that
    // case is caught here too.
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

void Display::Close() {
    // Detach first, then free: the other order would leave the world's RenderSystem pointing at a
    // destroyed backend.
    if (World* w = World::CurrentOrNull()) RenderSystem::Of(*w).backend(nullptr);
    m_window.reset();
    m_null.reset();
}
