/*
 * Moves one object into another's place in the hierarchy, then copies its layout or pose; it does
 * nothing unless both are given.
 */
#include "devtools/SceneObjectPrefabReplace.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void SceneObjectPrefabReplace::CopyTransformInfo(Transform* source, Transform* target, bool usePrefabName, bool ignoreLocalScale) {
    if (source == nullptr || target == nullptr) return;
    if (!usePrefabName) target->gameObject()->name(source->gameObject()->name());
    // Saved before SetParent, since changing the parent can change the local scale.
    const Vector3 ownScale = target->localScale();
    target->SetParent(source->parent(), true);
    // The index counts among the children of one parent, so the new parent has to be set first.
    target->SetSiblingIndex(source->GetSiblingIndex());
    auto* from = dynamic_cast<RectTransform*>(source);
    auto* to = dynamic_cast<RectTransform*>(target);
    if (from != nullptr && to != nullptr) {
        // Pivot and anchors come first because the offsets, size and anchored position that follow
        // are measured from them.
        to->pivot(from->pivot());
        to->anchorMin(from->anchorMin());
        to->anchorMax(from->anchorMax());
        to->offsetMin(from->offsetMin());
        to->offsetMax(from->offsetMax());
        to->sizeDelta(from->sizeDelta());
        to->anchoredPosition3D(from->anchoredPosition3D());
    } else {
        target->localPosition(source->localPosition());
    }
    target->localRotation(source->localRotation());
    target->localScale(ignoreLocalScale ? ownScale : source->localScale());
}
