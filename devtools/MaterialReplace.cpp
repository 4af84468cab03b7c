/*
 * Edits a copy of each renderer's shared materials and hands the whole list back once all pairs
 * are done. Without a condition or its selector nothing changes, and collected items that are not
 * renderers are passed over.
 */
#include "devtools/MaterialReplace.h"

#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"

using namespace platform;

void MaterialReplace::Reset() { selector = gameObject()->GetComponent<SelectorRendererCondition>(); }

void MaterialReplace::ReplaceMaterial(std::vector<Ref<Material>>& array, const Material* oldMaterial, Material* newMaterial) {
    for (Ref<Material>& slot : array)
        if (slot.get() == oldMaterial) slot = newMaterial;
}

void MaterialReplace::Replace() {
    const SelectorRendererCondition* filter = selector.get();
    if (filter == nullptr || !filter->targetSelector) return;
    for (const Ref<Component>& item : filter->targetSelector->results) {
        auto* renderer = dynamic_cast<Renderer*>(item.get());
        if (renderer == nullptr) continue;
        std::vector<Ref<Material>> materials = renderer->sharedMaterials();
        // With old A, B and new B, C, a slot holding A becomes B and then C. With B as the only
        // new entry, the second step empties it.
        for (std::size_t i = 0; i < oldMaterials.size(); ++i)
            ReplaceMaterial(materials, oldMaterials[i].get(), i < newMaterials.size() ? newMaterials[i].get() : nullptr);
        renderer->sharedMaterials(std::move(materials));
    }
}
