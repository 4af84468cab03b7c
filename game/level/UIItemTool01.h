#pragma once
// A clickable item that keeps a free drag from turning the camera while it is held.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"

namespace platform {
class ClickableItem;
}

class UIItemTool01 : public platform::Behaviour {
    PLATFORM_OBJECT(UIItemTool01, platform::Behaviour)
public:
    void PressDown();
    void PressUp();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::ClickableItem> uiItem;
    platform::EventList::Id m_downId = 0, m_upId = 0;
};
