#pragma once
// What the screens around the levels share (the main menu, help and level select): each plays
// the main-menu music and makes sure play is not stopped, and its social and more-games buttons
// go through the run state. A button that leaves the scene disables itself and, where the screen
// has one, enables its full-screen touch blocker, so that no second press starts a second load.

#include "platform/runtime/Behaviour.h"

namespace platform {
class BoxCollider;
class ClickableItem;
}  // namespace platform

class MyGameManager;

class MenuScreen : public platform::Behaviour {
    PLATFORM_OBJECT(MenuScreen, platform::Behaviour)
public:
    void PressMoreGamesBtn();
    void PressFbBtn();
    void PressTtBtn();

protected:
    // Sets the time scale to 1 when it reads anything else.
    static void ResumePlay();
    static void PlayMenuMusic();
    // Disables the pressed item, takes the way out and enables the blocker (when there is one).
    static void Leave(platform::ClickableItem* item, void (MyGameManager::*go)(), platform::BoxCollider* blocker);
    static void SetBlocker(platform::BoxCollider* blocker, bool on);
};
