#pragma once
// What the pause, win and lose screens share: they stop play while they are up, stand at
// (0, 100, -6) in front of the in-level display, and offer the ways out of the level. Every way
// out goes through the "Loading" scene. A button that leaves disables itself and moves the
// screen's full-screen blocker forward over everything, so a second tap cannot start a second
// load.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class BoxCollider;
class ClickableItem;
}  // namespace platform

class MyGameManager;

class LevelScreen : public platform::Behaviour {
    PLATFORM_OBJECT(LevelScreen, platform::Behaviour)
public:
    // The full-screen collider behind the screen's buttons.
    platform::Ref<platform::BoxCollider> bg;

    void PressReStartBtn(platform::ClickableItem* item);
    void PressSelectLevelBtn(platform::ClickableItem* item);
    void PressMainmenuBtn(platform::ClickableItem* item);
    void PressFbBtn();
    void PressTtBtn();
    void PressMoreGamesBtn();

protected:
    // Stops play and puts the screen in its place.
    void StopPlayAndPlace();
    // Disables the item, logs the line (when there is one), takes the way out and blocks every
    // further touch on the screen.
    void Leave(platform::ClickableItem* item, const char* logLine, void (MyGameManager::*go)());
};
