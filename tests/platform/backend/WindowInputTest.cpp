// What the window hands the world from SDL's event queue: mouse in pixels from the lower left
// (and as touch 0), keys by the game's codes, text, and a close request.

#include <SDL2/SDL.h>

#include "GlFixture.h"
#include "platform/base/Application.h"
#include "platform/device/Input.h"
#include "platform/device/InputSystem.h"
#include "platform/device/Screen.h"

namespace platform::testing {
namespace {

class WindowInputTest : public GlFixture {
protected:
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    void Frame() {
        window->PumpEvents(t.world());
        t.Step();
    }
};

TEST_F(WindowInputTest, MouseAndKeysReachTheInputService) {
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);

    Push(Mouse(SDL_MOUSEMOTION, 10, 0));  // SDL counts rows from the top
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    key.key.keysym.sym = 'W';
    Push(key);
    Frame();
    const InputSystem& in = InputSystem::Current();
    EXPECT_EQ(in.mousePosition(), Vector3(10, kHeight - 1, 0));
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    ASSERT_EQ(in.touchCount(), 1) << "the mouse stands in for touch 0";
    EXPECT_EQ(in.touches()[0].position, Vector2(10, kHeight - 1));
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape)) << "the back key";
    EXPECT_TRUE(in.GetKey(KeyCode::W));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(Application::quitRequested()) << "closing the window quits the game";
}

}  // namespace
}  // namespace platform::testing
