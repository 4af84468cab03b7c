/*
 * Turns the events of a clickable item into a button's look and its own events. Attach subscribes
 * to down, up and click; m_pressed filters repeats, and ShowState applies the sprite, colour and
 * scale before listeners hear of the change.
 */
#include "platform/sprite2d/SpriteButton.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickSounds.h"

namespace platform {

BaseSprite* SpriteButton::Sprite() const {
    if (BaseSprite* s = targetSprite.get()) return s;
    return gameObject() != nullptr ? gameObject()->GetComponentInChildren<BaseSprite>(true) : nullptr;
}

void SpriteButton::Awake() {
    ItemControl::Awake();
    if (!targetSprite) targetSprite = Sprite();
}

void SpriteButton::Attach(ClickableItem& item) {
    // The ids are kept because Detach needs them to remove exactly these listeners.
    m_downId = item.OnDownItem.AddListener(this, [this](ClickableItem*) { Pressed(); });
    m_upId = item.OnUpItem.AddListener(this, [this](ClickableItem*) { Released(); });
    m_clickId = item.OnClickItem.AddListener(this, [this](ClickableItem*) { Clicked(); });
}

void SpriteButton::Detach(ClickableItem& item) {
    item.OnDownItem.RemoveListener(m_downId);
    item.OnUpItem.RemoveListener(m_upId);
    item.OnClickItem.RemoveListener(m_clickId);
}

void SpriteButton::OnDisable() {
    ItemControl::OnDisable();
    // Restores the normal look when disabled in mid-press, without raising OnRelease.
    if (m_pressed) {
        m_pressed = false;
        ShowState(false);
    }
}

void SpriteButton::ShowState(bool pressed) {
    if (BaseSprite* s = Sprite()) {
        const std::string& name = pressed ? pressedSpriteName : normalSpriteName;
        if (!name.empty()) s->SetSprite(name);
        if (useColors) s->color(pressed ? pressedColor : normalColor);
    }
    if (Transform* t = transform()) {
        if (pressed) {
            // Taken at each press, so scale changes made between presses survive. The guard in
            // Pressed matters here: a second press at scale 1.8 (2 * 0.9) would record 1.8 as the
            // rest scale.
            m_restScale = t->localScale();
            t->localScale(Vector3(m_restScale.x * pressScale.x, m_restScale.y * pressScale.y, m_restScale.z * pressScale.z));
        } else if (pressScale != Vector3(1.0f, 1.0f, 1.0f)) {
            t->localScale(m_restScale);
        }
    }
}

void SpriteButton::Pressed() {
    if (m_pressed) return;
    m_pressed = true;
    ShowState(true);
    OnPress.Invoke(this);
}

void SpriteButton::Released() {
    if (!m_pressed) return;
    m_pressed = false;
    ShowState(false);
    OnRelease.Invoke(this);
}

void SpriteButton::Clicked() {
    ClickSounds::Play(clickSoundId);
    OnClick.Invoke(this);
}

}  // namespace platform
