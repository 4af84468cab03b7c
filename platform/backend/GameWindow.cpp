/*
 * Opens an SDL window with an OpenGL context and carries events from SDL to the world. Open sets
 * the video driver, the context attributes, the window, the context and the backend up in that
 * order, since each step relies on the ones before, and the destructor takes them down in reverse.
 * PumpEvents drains SDL's queue, translates codes and coordinates, and queues them on the input
 * system; size changes go through Resized, which keeps the window's own size and the world's
 * screen equal. Drawing happens between PumpEvents and Present.
 */
#include "platform/backend/GameWindow.h"

#include <SDL2/SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstring>

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/device/InputSystem.h"
#include "platform/device/Screen.h"
#include "platform/runtime/World.h"

namespace platform {

namespace {

// Gives KeyCode::None for a key without a counterpart, and PumpEvents drops those.
KeyCode KeyOf(SDL_Keycode k) {
    // Printable codes, 32 to 126, are cast as they are, which needs KeyCode to use the same
    // numbers as ASCII there. Delete is 127 and goes through the switch.
    if (k >= 32 && k < 127) {
        // Letters have one code whatever their case: 'A' (65) becomes 'a' (97).
        if (k >= 'A' && k <= 'Z') k += 'a' - 'A';
        return static_cast<KeyCode>(k);
    }
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_CAPSLOCK: return KeyCode::CapsLock;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
        default: break;
    }
    // Maps by distance from F1, so F5 is KeyCode::F1 + 4. This holds as long as KeyCode lists F1
    // to F12 without gaps.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // SDL puts keypad 0 after keypad 9, so the range covers 1 to 9 and 0 has its own line below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    if (k == SDLK_KP_0) return KeyCode::Keypad0;
    return KeyCode::None;
}

// Keeps the GL driver's libraries loaded until the process ends. Drivers keep one-time state
// for the whole process; unloaded with the last context, that state would be lost to memory
// checkers (read as leaks of an unknown library) and built again by the next window.
void PinGlDriver() {
#if defined(__linux__)
    // Visits each library loaded in the process. A match is opened again with RTLD_NOLOAD, which
    // loads nothing new, and RTLD_NODELETE, which makes it stay.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) -> int {
            const char* name = info->dlpi_name;
            if (name != nullptr && (std::strstr(name, "_dri.so") != nullptr || std::strstr(name, "libEGL_mesa") != nullptr ||
                                    std::strstr(name, "libGLX_mesa") != nullptr || std::strstr(name, "libgallium") != nullptr))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // A value other than 0 would end the walk, and the driver can consist of several
            // libraries.
            return 0;
        },
        nullptr);
#endif
}

// SDL numbers the buttons left, middle, right; the input system gets left 0, right 1, middle 2.
// Other buttons give -1, which PumpEvents does not queue.
int MouseButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

// On failure the reason is in error and the result is null. On success the new context is current
// on the calling thread, and the backend's GL calls depend on that.
std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
    // Over whatever the environment asks for: headless means no display, even when there is one.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL picks its video driver here, so the hint above has to come first.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on, and no offscreen driver (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL reads these attributes when it makes the window and the context; set later, they would
    // have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    std::unique_ptr<GameWindow> w(new GameWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    // An offscreen window keeps the size it was asked for, so pictures taken from it have known
    // dimensions.
    if (!options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    w->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (w->m_window == nullptr) {
        error = std::string("the window could not be made (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->m_context = SDL_GL_CreateContext(w->m_window);
    if (w->m_context == nullptr) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        SDL_DestroyWindow(w->m_window);
        // The destructor of w still runs on return; with the pointer cleared it does not destroy
        // the window a second time.
        w->m_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Comes after the context, because the driver's libraries are loaded by then and pinning
    // affects loaded ones only.
    PinGlDriver();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // The size in pixels, which can be larger than the size asked for on a high-density display.
    SDL_GL_GetDrawableSize(w->m_window, &w->m_width, &w->m_height);
    // The backend makes GL objects in its constructor, so it needs the context made above.
    w->m_backend = std::make_unique<GlBackend>();
    return w;
}

// The backend goes first, as its destructor deletes GL objects and needs the context alive; the
// context goes before the window it was made for.
GameWindow::~GameWindow() {
    m_backend.reset();
    if (m_context != nullptr) SDL_GL_DeleteContext(m_context);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL returns null while no video driver is running; the empty text spares callers that test.
const char* GameWindow::driver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d != nullptr ? d : "";
}

// Takes pixels, not window units. A square window counts as landscape.
void GameWindow::Resized(World& world, int width, int height) {
    m_width = width;
    m_height = height;
    ScreenState& screen = world.System<ScreenState>();
    screen.SetSize(width, height);
    // A desktop window is as portrait or as landscape as its shape.
    screen.current = width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void GameWindow::PumpEvents(World& world) {
    InputSystem& input = InputSystem::Of(world);
    ScreenState& screen = world.System<ScreenState>();
    // Brings a world up to date that has not seen the current size, as on the first call after
    // Open, when no size event need be waiting.
    if (screen.width != m_width || screen.height != m_height) Resized(world, m_width, m_height);
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            // This asks for the end only; the rest of the queue is still handled.
            case SDL_QUIT: Application::Quit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key sends repeated key-down events; leaving them out makes one press
                // count once.
                if (e.key.repeat == 0)
                    if (KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None) input.QueueKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: input.QueueText(e.text.text); break;
            case SDL_MOUSEMOTION:
                input.QueueMousePosition(Vector2(static_cast<float>(e.motion.x), static_cast<float>(m_height - 1 - e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers come as touches
                // The position is queued before the button, so the click lands where it happened
                // even without a motion event before it.
                input.QueueMousePosition(Vector2(static_cast<float>(e.button.x), static_cast<float>(m_height - 1 - e.button.y)));
                if (int b = MouseButtonOf(e.button.button); b >= 0) input.QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL: input.QueueScroll(Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y))); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
                input.SetTouchSupported(true);
                // SDL gives finger positions as 0 to 1 from the top left, while the input system
                // counts pixels from the bottom left: on a 1280 x 720 surface, (0.5, 0.25) becomes
                // (640, 540).
                input.QueueTouch(static_cast<int>(e.tfinger.fingerId), phase,
                                 Vector2(e.tfinger.x * static_cast<float>(m_width), (1.0f - e.tfinger.y) * static_cast<float>(m_height)));
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    // The event carries window units, so the pixel size is asked for again: a 1280
                    // x 720 window can have 2560 x 1440 pixels.
                    SDL_GL_GetDrawableSize(m_window, &w, &h);
                    Resized(world, w, h);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    world.SendApplicationFocus(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    world.SendApplicationFocus(false);
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    world.SendApplicationPause(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    world.SendApplicationPause(false);
                }
                break;
            default: break;
        }
    }
}

void GameWindow::Present() { SDL_GL_SwapWindow(m_window); }

}  // namespace platform
