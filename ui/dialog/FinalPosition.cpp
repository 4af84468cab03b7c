/*
 * Keeps one static list of anchors that OnEnable adds to and OnDisable removes from. Lookups walk
 * it from the back, so when two anchors of a kind are enabled the later one answers, and disabling
 * it brings the earlier one back.
 */
#include "ui/dialog/FinalPosition.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"

using namespace platform;

void FinalPosition::AddToList(FinalPosition* target) {
    if (!Object::IsAlive(target)) return;
    // An anchor already listed keeps its place, so adding it again does not make it the newest.
    for (const auto& entry : positionList)
        if (entry.get() == target) return;
    positionList.emplace_back(target);
}

void FinalPosition::RemoveFromList(FinalPosition* target) {
    auto it = std::find_if(positionList.begin(), positionList.end(), [target](const Ref<FinalPosition>& r) { return r.get() == target; });
    if (it != positionList.end()) positionList.erase(it);
    // Entries whose anchors are gone count for nothing; drop them while we are here.
    std::erase_if(positionList, [](const Ref<FinalPosition>& r) { return !r; });
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType positionType) {
    for (auto it = positionList.rbegin(); it != positionList.rend(); ++it) {
        FinalPosition* p = it->get();
        if (p != nullptr && p->positionType == positionType) return p;
    }
    return nullptr;
}

Transform* FinalPosition::GetFWindow() {
    if (FinalPosition* anchor = GetFinalPosition(PositionType::FWindow)) return anchor->transform();
    // Used only when no live FWindow anchor is registered.
    GameObject* named = GameObject::Find("FWindow");
    return named != nullptr ? named->transform() : nullptr;
}
