#pragma once
// A level button of the first level-select design. Its number comes from its object's name
// ("Level 7" or "Level 12": the last two characters of a seven-character name, the last three
// of an eight-character one). An open level takes presses; the first five levels each have a
// large vehicle picture, and pressing one of them whose picture is not the one shown cross-fades
// the pictures (1 s out, 1 s in) before the level starts through the loading scene.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class ClickableItem;
class TextMesh;
}  // namespace platform

class Level : public platform::Behaviour {
    PLATFORM_OBJECT(Level, platform::Behaviour)
public:
    platform::Ref<platform::TextMesh> levelIndexText;
    int levelIndex = 0;
    std::vector<platform::Ref<platform::GameObject>> stars;
    platform::Ref<platform::GameObject> lockSp;
    platform::Ref<platform::ClickableItem> item;
    bool isHaveBtnEvent = false;

    void PressLevelBtn();
    void FadeOut();
    void FadeIn();
    void Aa();

    // The level number the first design reads from a name (0 for any other length).
    static int NumberFromName(std::string_view name, const platform::Object* context);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Tweens picture `index` (from 1) of the run state's pictures to `to` over 1 s, then calls
    // `next`; without that picture it logs and starts the level at once.
    void FadePicture(int index, const platform::Color& to, void (Level::*next)());
    platform::EventList::Id m_clickId = 0;
};
