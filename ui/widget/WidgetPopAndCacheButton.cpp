/*
 * Alternates between two actions on click: with an empty cache it pops the whole stack and keeps a
 * push request per widget, otherwise it pushes those requests again and empties the cache.
 */
#include "ui/widget/WidgetPopAndCacheButton.h"

#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/widget/WidgetManager.h"

using namespace platform;

namespace Pallix::Widget {

void WidgetPopAndCacheButton::Reset() { button = GetComponent<Button>(); }

void WidgetPopAndCacheButton::Start() {
    m_click.Listen(this, button.get(), [this] { OnButtonClick(); });
}

void WidgetPopAndCacheButton::OnDestroy() {
    m_click.Release();
}

void WidgetPopAndCacheButton::OnButtonClick() {
    if (!cacheWidgets.empty())
        CheckPushCacheWidgets(true);
    else
        CacheWidgets();
}

void WidgetPopAndCacheButton::CacheWidgets() {
    if (!cacheWidgets.empty()) Log::Error("Already Cache widgets before, Please push it before cache widgets again");
    Ref<WidgetManager> manager = WidgetManager::Instance();
    while (manager) {
        manager->ClearNullItems();
        Widget* top = manager->GetTopWidget();
        if (top == nullptr) break;
        Widget* below = manager->GetWidget(1);
        // A widget below without a canvas group takes clicks, so it counts as interactable.
        bool belowInteractive = false;
        if (below != nullptr) {
            CanvasGroup* group = below->CanvasGroup();
            // Must be read before the Pop below, which makes the surfacing widget interactable.
            belowInteractive = group == nullptr || group->interactable();
        }
        WidgetPushData request(top->Id(), false, true, belowInteractive, top->transform()->GetSiblingIndex() == 0, true);
        // Inserting at the front turns the order round: a stack of C, B, A from the top is cached
        // as A, B, C, so pushing in list order puts C back on top.
        cacheWidgets.insert(cacheWidgets.begin(), request);
        manager->Pop(false);
    }
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    WidgetManager* manager = WidgetManager::Instance();
    if (manager != nullptr) manager->ClearNullItems();
    // Taken before the push, which would fill the stack and empty the cache. Without a manager the
    // stack counts as empty.
    const bool result = !cacheWidgets.empty() && (manager == nullptr || manager->nowStackSize() == 0);
    if (pushCache) PushCacheWidgets();
    return result;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
    // Pushing runs widget code, so the loop uses a copy that changes to the cache cannot disturb.
    const std::vector<WidgetPushData> requests = cacheWidgets;
    WidgetManager::PushWidgets(requests);
    cacheWidgets.clear();
}

}  // namespace Pallix::Widget
