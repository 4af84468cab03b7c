#pragma once
// The click handlers a first-generation screen puts on its toolkit buttons, kept so they can be
// taken off again: each button's OnClick gets a listener owned by the screen, and RemoveAll
// takes off every one still attached. A missing button is skipped.

#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/ClickableItem.h"

class ClickHandlers {
public:
    void Add(const platform::Object* owner, const platform::Ref<platform::ClickableItem>& button, std::function<void()> handler) {
        platform::ClickableItem* item = button.get();
        if (item == nullptr) return;
        m_attached.emplace_back(button, item->OnClick.AddListener(owner, std::move(handler)));
    }
    void RemoveAll() {
        for (auto& [button, id] : m_attached)
            if (platform::ClickableItem* item = button.get()) item->OnClick.RemoveListener(id);
        m_attached.clear();
    }
    bool empty() const { return m_attached.empty(); }

private:
    std::vector<std::pair<platform::Ref<platform::ClickableItem>, platform::EventList::Id>> m_attached;
};
