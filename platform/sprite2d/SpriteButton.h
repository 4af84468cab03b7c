#pragma once
// A push button of the toolkit on a clickable item: while pressed it may show another sprite,
// other colours and a press scale; it raises OnPress, OnRelease and OnClick with itself, and a
// click plays its click sound (an id of the game's sound table) when click sounds are on.
//
//     gasButton->OnPress.AddListener(this, [this](SpriteButton* b) { OnGasBtnDown02(b); });

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ItemControl.h"

namespace platform {

class SpriteButton : public ItemControl {
    PLATFORM_OBJECT(SpriteButton, ItemControl)
public:
    // The sprite it changes (the first one on its object or below when empty).
    Ref<BaseSprite> targetSprite;
    // Sprites of the target's collection shown while pressed and otherwise ("" changes nothing).
    std::string pressedSpriteName;
    std::string normalSpriteName;
    // With useColors, the target's colour while pressed and otherwise.
    bool useColors = false;
    Color pressedColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    Color normalColor = Color::white();
    // The object's local scale while pressed, relative to its scale when the press began.
    Vector3 pressScale = Vector3(1.0f, 1.0f, 1.0f);
    // Id of the click sound in the game's sound table ("click"), "" for none.
    std::string clickSoundId;

    EventListOf<SpriteButton*> OnPress;
    EventListOf<SpriteButton*> OnRelease;
    EventListOf<SpriteButton*> OnClick;

    bool isPressed() const { return m_pressed; }
    BaseSprite* Sprite() const;

    void Awake() override;
    void OnDisable() override;

protected:
    void Attach(ClickableItem& item) override;
    void Detach(ClickableItem& item) override;

private:
    void Pressed();
    void Released();
    void Clicked();
    void ShowState(bool pressed);
    EventListOf<ClickableItem*>::Id m_downId = 0, m_upId = 0, m_clickId = 0;
    bool m_pressed = false;
    Vector3 m_restScale = Vector3(1.0f, 1.0f, 1.0f);
};

}  // namespace platform
