#pragma once
// A level button of the paged level select: its number comes from the last two characters of
// its object's name ("Level07"). It shows the number and the level's best stars when the level
// is open, and the lock otherwise; a press on an open level stores it in the run state and
// starts it through the loading scene, after which the whole screen stops taking touches.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class BoxCollider;
class ClickableItem;
class TextMesh;
}  // namespace platform

class Level_new01 : public platform::Behaviour {
    PLATFORM_OBJECT(Level_new01, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> lockObj;
    platform::Ref<platform::TextMesh> levelIndexText;
    int levelIndex = 0;
    std::vector<platform::Ref<platform::GameObject>> gainStars;
    platform::Ref<platform::ClickableItem> item;
    // The scene's full-screen touch blocker (the collider of the object named "bg").
    platform::Ref<platform::BoxCollider> bg;
    // The level is open, so a press is taken.
    bool isHaveBtnEvent = false;

    void LoadLevelData();
    void PressLevelBtn();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::EventList::Id m_clickId = 0;
};
