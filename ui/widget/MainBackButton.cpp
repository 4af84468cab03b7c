/*
 * Turns a click into one step back: if the cache check passes the cached widgets are pushed,
 * otherwise the top of the stack is popped. Update tests the same two sources to decide whether
 * the button is seen, so its look and its action agree.
 */
#include "ui/widget/MainBackButton.h"

#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "services/UnlockTypePanel.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

using namespace platform;

namespace Pallix::Widget {

void MainBackButton::Reset() { backButton = GetComponent<Button>(); }

void MainBackButton::Start() {
    // With the default interval of 1, a click at time 0 already counts: 0 - (-1) is not below 1.
    lastClickTime = -1.0f;
    m_click.Listen(this, backButton.get(), [this] { OnBackClick(); });
}

void MainBackButton::OnDestroy() {
    m_click.Release();
}

void MainBackButton::OnBackClick() {
    const float now = Time::realtimeSinceStartup();
    if (now - lastClickTime < clickMinInterval) {
        Log::Error("Ignore Double Click");
        return;
    }
    // Ignored clicks do not restart the interval: after a click at 5.0, one at 5.6 is dropped and
    // one at 6.1 counts.
    lastClickTime = now;
    OnBackAction(this, backSceneName);
}

bool MainBackButton::OnBackAction(const Object*, const std::string&) {
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) {
        WidgetPopAndCacheButton::PushCacheWidgets();
        return true;
    }
    WidgetManager* manager = WidgetManager::Instance();
    if (manager == nullptr || manager->nowStackSize() == 0) return false;
    manager->Pop(true);
    return true;
}

bool MainBackButton::NeedBackButton(const std::string&) {
    WidgetManager* manager = WidgetManager::Instance();
    if (manager != nullptr) manager->ClearNullItems();
    return WidgetPopAndCacheButton::CheckPushCacheWidgets(false) || (manager != nullptr && manager->nowStackSize() > 0);
}

void MainBackButton::Update() {
    if (!checkifNeedItem) return;
    const bool need = NeedBackButton(backSceneName);
    // Scaled to zero instead of deactivated, so that Update goes on running and can bring the
    // button back.
    transform()->localScale(need ? Vector3::one() : Vector3::zero());
    UnlockTypePanel::ToggleOjectActive(conflitItems, !need);
}

}  // namespace Pallix::Widget
