#pragma once
// A level button of the first-generation chooser. Its level is read from its object's name
// after a seven-character prefix ("Button_12" is level 12). It shows the grade stored for that
// level ("Level" + number, "DebugLevel" + number in a debug build): a won level is open with
// its stars lit; a level never won is open when it is the first or its predecessor was won
// with at least one star, else it shows its lock and takes no presses. In a debug build every
// button is open. A press starts the level through the loading overlay.
//
// The chooser's pages slide along under the finger, so a swipe that began on a button ends over
// it too: a touch the pager took as a drag starts nothing.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"

namespace platform {
class BaseSprite;
class ClickableItem;
}  // namespace platform

class LevelButtonControl : public platform::Behaviour {
    PLATFORM_OBJECT(LevelButtonControl, platform::Behaviour)
public:
    int level = -1;
    int grade = -1;
    platform::Ref<platform::ClickableItem> button;
    platform::Ref<platform::BaseSprite> lockLevel;
    platform::Ref<platform::BaseSprite> star1;
    platform::Ref<platform::BaseSprite> star2;
    platform::Ref<platform::BaseSprite> star3;

    // The stored grade of a level (-1: never won), under the key of the current build.
    static int StoredGrade(int level);
    static std::string GradeKey(int level);

    void LoadLevel();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
    void Close();
    void AttachLoadLevel();
    void OnClicked();
    void ShowLock(bool shown);
    void LightStars(int lit);
    platform::EventList::Id m_loadLevel = 0;
    platform::Ref<platform::ClickableItem> m_attachedTo;
};
