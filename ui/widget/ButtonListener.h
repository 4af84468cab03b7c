#pragma once
// A stack button's hold on the click of the button it answers: listened to as the component
// that owns it, let go when that component goes.

#include <functional>

#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"

namespace Pallix::Widget {

class ButtonListener {
public:
    void Listen(const platform::Object* owner, platform::Button* button, std::function<void()> onClick) {
        Release();
        if (button == nullptr) return;
        m_button = button;
        m_id = button->onClick.AddListener(owner, std::move(onClick));
    }
    void Release() {
        if (platform::Button* b = m_button.get()) b->onClick.RemoveListener(m_id);
        m_button.Reset();
        m_id = 0;
    }

private:
    platform::Ref<platform::Button> m_button;
    platform::EventList::Id m_id = 0;
};

}  // namespace Pallix::Widget
