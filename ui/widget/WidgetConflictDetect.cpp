/*
 * Asks the widget manager on each update whether a listed widget is open and applies the matching
 * state only when the answer differs from the last one recorded. CheckState keeps that record in
 * preStateFlag; SetState(bool) only applies and records nothing.
 */
#include "ui/widget/WidgetConflictDetect.h"

#include "platform/ui/RectTransform.h"
#include "services/UnlockTypePanel.h"
#include "ui/widget/WidgetManager.h"

using namespace platform;

namespace Pallix::Widget {

bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget) {
    WidgetManager* manager = WidgetManager::Instance();
    if (manager == nullptr) return false;
    // The top check comes first even when any position counts, because it alone looks at a
    // composite's current page; CheckWidget compares the ids on the stack.
    return manager->CheckTopWidget(id) || (!requireTopWidget && manager->CheckWidget(id));
}

bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget) {
    for (WidgetName id : ids)
        if (CheckIsTargetWidgetState(id, requireTopWidget)) return true;
    // An empty list, like a missing manager, gives no conflict, so the items get their available
    // state.
    return false;
}

bool WidgetConflictDetect::CheckAvailable() const { return !CheckWidgetContainInList(conflictWidgets, requireTopWidget); }

void WidgetConflictDetect::SetScale(const Vector3& scale) {
    for (const auto& item : scaleItems)
        if (RectTransform* rt = item.get()) rt->localScale(scale);
}

void WidgetConflictDetect::SetPosition(const Vector3& anchoredPosition3D) {
    for (const auto& item : positionItems)
        if (RectTransform* rt = item.get()) rt->anchoredPosition3D(anchoredPosition3D);
}

void WidgetConflictDetect::SetState(bool flag) {
    UnlockTypePanel::ToggleOjectActive(setActiveItems, flag);
    UnlockTypePanel::ToggleOjectActive(setInverseActiveItems, !flag);
    SetScale(flag ? availableStateScale : unAvailableStateScale);
    SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetState() {
    preStateFlag = stateFlag;
    SetState(stateFlag);
}

void WidgetConflictDetect::CheckState() {
    stateFlag = CheckAvailable();
    if (stateFlag == preStateFlag) return;
    preStateFlag = stateFlag;
    SetState(stateFlag);
}

// Records nothing: preStateFlag starts as true, so a conflict present now is applied once more by
// the first Update, with the same values.
void WidgetConflictDetect::Start() { SetState(CheckAvailable()); }
void WidgetConflictDetect::Update() { CheckState(); }

}  // namespace Pallix::Widget
