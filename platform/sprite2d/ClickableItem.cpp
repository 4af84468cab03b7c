#include "platform/sprite2d/ClickableItem.h"

#include "platform/runtime/Ref.h"

namespace platform {

void ClickableItem::Press(int touchId, const Vector2& position) {
    if (isPressed()) return;
    m_touchId = touchId;
    m_touchPosition = position;
    Ref<ClickableItem> self(this);
    OnDown.Invoke();
    if (self) OnDownItem.Invoke(this);
}

void ClickableItem::Release(bool click) {
    if (!isPressed()) return;
    m_touchId = kNoTouch;
    // A listener may destroy the item (a button that closes its panel): stop once it is gone.
    Ref<ClickableItem> self(this);
    OnUp.Invoke();
    if (self) OnUpItem.Invoke(this);
    if (!click || !self || !isActiveAndEnabled()) return;
    OnClick.Invoke();
    if (self) OnClickItem.Invoke(this);
}

void ClickableItem::SimulateClick() {
    if (!isActiveAndEnabled()) return;
    Ref<ClickableItem> self(this);
    Press(kSimulatedTouch, m_touchPosition);
    if (self) Release(true);
}

void ClickableItem::OnDisable() { Release(false); }

}  // namespace platform
