#pragma once
// Base of the selector's filters: each sits beside a GameObjectSelector and narrows its
// collection in place. Every pass walks the collection from the front and drops the items
// that fail it, so each item is tested once per pass; an item of another kind than the
// filter expects counts as failing a test it cannot take.

#include <vector>

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "devtools/GameObjectSelector.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class SelectorCondition : public platform::Behaviour {
    PLATFORM_OBJECT(SelectorCondition, platform::Behaviour)
public:
    platform::Ref<GameObjectSelector> targetSelector;

    // The editor's add step: binds the selector on the same object.
    void Reset() override;
    // Searches again, then narrows.
    virtual void CullResultWithResearch();
    virtual void CullResult() {}

    // Drops empty entries, then every entry that comes again later: the last of equals stays.
    template <class T>
    static void CullDuplicateItems(std::vector<platform::Ref<T>>& list) {
        BroadexMethodLibrary::BroadexMethod::ClearNullItem(list);
        for (std::size_t i = 0; i < list.size();) {
            bool later = false;
            for (std::size_t j = i + 1; j < list.size() && !later; ++j) later = list[j].get() == list[i].get();
            if (later)
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
    }

protected:
    // The bound selector's collection without its empty entries; nullptr without a selector.
    std::vector<platform::Ref<platform::Component>>* Begin();
    // Keeps the items of kind T for which `keep` holds; items of another kind go.
    template <class T, class Keep>
    void KeepOnly(Keep keep) {
        GameObjectSelector* selector = targetSelector.get();
        if (selector == nullptr) return;
        auto& list = selector->results;
        for (std::size_t i = 0; i < list.size();) {
            T* item = dynamic_cast<T*>(list[i].get());
            if (item == nullptr || !keep(*item))
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
    }
    // Binds the selector and sets the kind of component it collects.
    void BindAs(const char* typeName);
};
