#pragma once
// A toolkit control driven by a clickable item (a button, a toggle): the item in uiItem, or the
// one on its own object. It listens while it is enabled, looking for its item again when it
// starts (so an item added after it, in code, is found), and lets go when it is disabled.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/ClickableItem.h"

namespace platform {

class ItemControl : public Behaviour {
    PLATFORM_OBJECT(ItemControl, Behaviour)
public:
    Ref<ClickableItem> uiItem;

    ClickableItem* Item() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

protected:
    // Adds and removes the control's listeners on its item.
    virtual void Attach(ClickableItem& item) = 0;
    virtual void Detach(ClickableItem& item) = 0;

private:
    void Listen();
    Ref<ClickableItem> m_listening;
};

}  // namespace platform
