#pragma once
// A button that pops the whole stack into a cache shared by every such button, and pushes it
// back on the next click. The cache lasts for the whole run, across scene loads.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "ui/widget/ButtonListener.h"
#include "ui/widget/WidgetPushData.h"

namespace platform {
class Button;
}

namespace Pallix::Widget {

class WidgetPopAndCacheButton : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(WidgetPopAndCacheButton, platform::Behaviour, "Pallix.Widget.WidgetPopAndCacheButton")
public:
    platform::Ref<platform::Button> button;

    // Bottom first: pushing them in order rebuilds the stack.
    inline static std::vector<WidgetPushData> cacheWidgets;

    static int cacheWidgetCount() { return static_cast<int>(cacheWidgets.size()); }
    // Pops every widget, top first, keeping a request that puts each back as it was.
    static void CacheWidgets();
    // Whether the cache can be pushed back (it holds requests and the stack is empty); pushes it
    // when asked, whatever the answer.
    static bool CheckPushCacheWidgets(bool pushCache);
    static void PushCacheWidgets();
    void OnButtonClick();
    static void ResetStatics() { cacheWidgets.clear(); }

    void Reset() override;
    void Start() override;
    void OnDestroy() override;

private:
    ButtonListener m_click;
};

}  // namespace Pallix::Widget
