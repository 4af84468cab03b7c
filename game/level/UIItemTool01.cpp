/*
 * Ties the item's press and release to the SliderTouchIsActive flag on MyGameManager. The
 * listeners live from OnEnable to OnDisable, and the saved ids are what lets them be removed.
 */
#include "game/level/UIItemTool01.h"

#include "game/flow/MyGameManager.h"
#include "platform/sprite2d/ClickableItem.h"

using namespace platform;

// Looked up in Awake because OnEnable already needs it to subscribe.
void UIItemTool01::Awake() { uiItem = GetComponent<ClickableItem>(); }

void UIItemTool01::PressDown() { MyGameManager::GetInstance()->SliderTouchIsActive = false; }
void UIItemTool01::PressUp() { MyGameManager::GetInstance()->SliderTouchIsActive = true; }

void UIItemTool01::OnEnable() {
    ClickableItem* item = uiItem.get();
    if (item == nullptr) return;
    m_downId = item->OnDown.AddListener(this, [this] { PressDown(); });
    m_upId = item->OnUp.AddListener(this, [this] { PressUp(); });
}

void UIItemTool01::OnDisable() {
    ClickableItem* item = uiItem.get();
    if (item == nullptr) return;
    // Without the removal, each new enable would add another pair of listeners.
    item->OnDown.RemoveListener(m_downId);
    item->OnUp.RemoveListener(m_upId);
}
