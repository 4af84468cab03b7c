/*
 * CullResult narrows one selection in a fixed order: slot count, then materials, textures and
 * shaders, with the except passes of each kind before the expect pass. The passes differ only in
 * the test they give to KeepOnly. Apart from the slot count, these tests rest on the static
 * ContainTarget functions, which ask whether at least one material slot of a renderer matches.
 */
#include "devtools/SelectorRendererCondition.h"

using namespace platform;

bool SelectorRendererCondition::ContainTargetMaterial(const Renderer& r, const Material* m) {
    for (const Ref<Material>& slot : r.sharedMaterials())
        if (slot.get() == m) return true;
    return false;
}

bool SelectorRendererCondition::ContainTargetTexture(const Renderer& r, const std::string& propertyName, const Texture* t) {
    // Empty slots are skipped because GetTexture is called through the slot. A null t therefore
    // matches a filled slot whose GetTexture result is null, not an empty slot.
    for (const Ref<Material>& slot : r.sharedMaterials())
        if (slot && slot->GetTexture(propertyName) == t) return true;
    return false;
}

bool SelectorRendererCondition::ContainTargetShader(const Renderer& r, const Shader* s) {
    for (const Ref<Material>& slot : r.sharedMaterials())
        if (slot && slot->shader.get() == s) return true;
    return false;
}

void SelectorRendererCondition::CullMaterialArrayLength() {
    // Equal flags, both set or both unset, put no demand on the count.
    if (requireSingleMatetrial == requireMultiMatetrial) return;
    const bool single = requireSingleMatetrial;
    // Slots are counted whether filled or empty: 0 or 1 passes as single, 2 or more as multi.
    KeepOnly<Renderer>([single](const Renderer& r) { return single ? r.sharedMaterials().size() <= 1 : r.sharedMaterials().size() > 1; });
}

void SelectorRendererCondition::CullObjectByExceptMaterial(const Material* m) {
    KeepOnly<Renderer>([m](const Renderer& r) { return !ContainTargetMaterial(r, m); });
}

void SelectorRendererCondition::CullObjectByExpectMaterial(const std::vector<Ref<Material>>& list) {
    KeepOnly<Renderer>([&list](const Renderer& r) {
        // One match is enough, so a list of A and B keeps a renderer that uses A alone; an empty
        // list would keep none.
        for (const Ref<Material>& m : list)
            if (ContainTargetMaterial(r, m.get())) return true;
        return false;
    });
}

void SelectorRendererCondition::CullObjectByExceptTexture(const std::string& name, const Texture* t) {
    KeepOnly<Renderer>([&name, t](const Renderer& r) { return !ContainTargetTexture(r, name, t); });
}

void SelectorRendererCondition::CullObjectByExpectTexture(const std::string& name, const std::vector<Ref<Texture>>& list) {
    KeepOnly<Renderer>([&](const Renderer& r) {
        for (const Ref<Texture>& t : list)
            if (ContainTargetTexture(r, name, t.get())) return true;
        return false;
    });
}

void SelectorRendererCondition::CullObjectByExceptShader(const Shader* s) {
    KeepOnly<Renderer>([s](const Renderer& r) { return !ContainTargetShader(r, s); });
}

void SelectorRendererCondition::CullObjectByExpectShader(const std::vector<Ref<Shader>>& list) {
    KeepOnly<Renderer>([&list](const Renderer& r) {
        for (const Ref<Shader>& s : list)
            if (ContainTargetShader(r, s.get())) return true;
        return false;
    });
}

void SelectorRendererCondition::CullResult() {
    if (Begin() == nullptr) return;
    CullMaterialArrayLength();
    for (const Ref<Material>& m : exceptMaterials) CullObjectByExceptMaterial(m.get());
    if (!expectMaterials.empty()) CullObjectByExpectMaterial(expectMaterials);
    for (const Ref<Texture>& t : exceptTextures) CullObjectByExceptTexture(texturePropertyName, t.get());
    if (!expectTextures.empty()) CullObjectByExpectTexture(texturePropertyName, expectTextures);
    for (const Ref<Shader>& s : exceptShaders) CullObjectByExceptShader(s.get());
    if (!expectShaders.empty()) CullObjectByExpectShader(expectShaders);
}
