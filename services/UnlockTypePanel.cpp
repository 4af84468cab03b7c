#include "services/UnlockTypePanel.h"

using namespace platform;

void UnlockTypePanel::ToggleOjectActive(const std::vector<Ref<GameObject>>* list, bool flag) { ActiveSwitch::Set(list, flag); }

void UnlockTypePanel::ToggleOjectActive(const std::vector<Ref<GameObject>>& list, bool flag) { ActiveSwitch::Set(list, flag); }

void UnlockTypePanel::ToggleOjectActive(bool flag, std::span<GameObject* const> objs) {
    for (GameObject* obj : objs) ActiveSwitch::Set(obj, flag);
}

void UnlockTypePanel::ToggleOjectActive(GameObject* obj, bool flag) { ActiveSwitch::Set(obj, flag); }

void UnlockTypePanel::ToggleOjectActive(Component* comp, bool flag) { ActiveSwitch::Set(comp, flag); }
