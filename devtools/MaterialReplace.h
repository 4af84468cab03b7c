#pragma once
// Swaps shared materials in bulk over the renderers the selector on this object has
// collected: each pair (old, new) in turn, so a later pair also acts on what an earlier one
// put in.

#include <vector>

#include "devtools/SelectorRendererCondition.h"
#include "platform/render/Material.h"
#include "platform/runtime/Behaviour.h"

class MaterialReplace : public platform::Behaviour {
    PLATFORM_OBJECT(MaterialReplace, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::Material>> oldMaterials;
    // Paired with oldMaterials by position; a missing partner counts as an empty slot.
    std::vector<platform::Ref<platform::Material>> newMaterials;
    platform::Ref<SelectorRendererCondition> selector;

    void Replace();
    static void ReplaceMaterial(std::vector<platform::Ref<platform::Material>>& array, const platform::Material* oldMaterial,
                                platform::Material* newMaterial);
    void Reset() override;
};
