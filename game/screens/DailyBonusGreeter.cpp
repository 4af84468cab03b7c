/*
 * Asks the store through DailyBonusCtrl whether today's bonus is taken, and if not pushes the
 * daily panel and keeps a reference to it. From then on Update derives the blocker's state from
 * that window, so closing it needs no callback.
 */
#include "game/screens/DailyBonusGreeter.h"

#include "game/screens/DailyBonusCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "ui/widget/WidgetManager.h"

using namespace platform;
using Pallix::Widget::WidgetManager;
using Pallix::Widget::WidgetName;

void DailyBonusGreeter::Start() {
    if (DailyBonusCtrl::IsGot()) return;
    WidgetManager* stack = WidgetManager::Instance();
    if (stack == nullptr) {
        Log::Warning("DailyBonusGreeter: no widget stack in the scene for the daily bonus window", this);
        return;
    }
    m_window = stack->Push(WidgetName::DailyPanel, false, true, false, false, true);
    // Running the check now puts the blocker up without waiting for the next update.
    Update();
}

void DailyBonusGreeter::Update() {
    BoxCollider* b = blocker.get();
    if (b == nullptr) return;
    // A window already marked for destruction counts as closed, even while its object is still
    // active.
    const bool up = m_window && m_window->gameObject()->activeInHierarchy() && !m_window->gameObject()->IsDestroyPending();
    if (b->enabled() != up) b->enabled(up);
}
