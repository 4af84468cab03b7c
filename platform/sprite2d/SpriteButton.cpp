#include "platform/sprite2d/SpriteButton.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/sprite2d/ClickSounds.h"

namespace platform {

ClickableItem* SpriteButton::Item() const {
    if (ClickableItem* i = uiItem.get()) return i;
    return gameObject() != nullptr ? gameObject()->GetComponent<ClickableItem>() : nullptr;
}

BaseSprite* SpriteButton::Sprite() const {
    if (BaseSprite* s = targetSprite.get()) return s;
    return gameObject() != nullptr ? gameObject()->GetComponentInChildren<BaseSprite>(true) : nullptr;
}

void SpriteButton::Awake() {
    if (!uiItem) uiItem = Item();
    if (!targetSprite) targetSprite = Sprite();
}

void SpriteButton::OnEnable() { Listen(); }

void SpriteButton::Start() { Listen(); }

void SpriteButton::Listen() {
    if (m_listening) return;
    ClickableItem* item = Item();
    if (item == nullptr) return;
    m_listening = item;
    m_downId = item->OnDownItem.AddListener([this](ClickableItem*) { Pressed(); });
    m_upId = item->OnUpItem.AddListener([this](ClickableItem*) { Released(); });
    m_clickId = item->OnClickItem.AddListener([this](ClickableItem*) { Clicked(); });
}

void SpriteButton::OnDisable() {
    if (ClickableItem* item = m_listening.get()) {
        item->OnDownItem.RemoveListener(m_downId);
        item->OnUpItem.RemoveListener(m_upId);
        item->OnClickItem.RemoveListener(m_clickId);
    }
    m_listening = nullptr;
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
