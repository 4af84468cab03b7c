/*
 * Set the lists and flags first, then let CullResult apply them; the passes are public too and can
 * be run one at a time with other arguments. An empty list or a pair of equal flags leaves out its
 * pass.
 */
#pragma once
// Narrows a selection of renderers by their material count, materials, textures and shaders.

#include <string>
#include <vector>

#include "devtools/SelectorCondition.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

class SelectorRendererCondition : public SelectorCondition {
    PLATFORM_OBJECT(SelectorRendererCondition, SelectorCondition)
public:
    // One hit in any slot removes the renderer: an entry A also drops a renderer that holds A and
    // B.
    std::vector<platform::Ref<platform::Material>> exceptMaterials;
    // The entries are alternatives; at least one of them has to be in a slot.
    std::vector<platform::Ref<platform::Material>> expectMaterials;
    std::vector<platform::Ref<platform::Texture>> exceptTextures;
    std::vector<platform::Ref<platform::Texture>> expectTextures;
    std::vector<platform::Ref<platform::Shader>> exceptShaders;
    std::vector<platform::Ref<platform::Shader>> expectShaders;
    // Takes effect only while requireMultiMatetrial is false; a renderer without slots counts as
    // single.
    bool requireSingleMatetrial = false;
    bool requireMultiMatetrial = false;
    // CullResult uses this one name for both exceptTextures and expectTextures; with both lists
    // empty it has no effect.
    std::string texturePropertyName = "_MainTex";

    void Reset() override { BindAs("Renderer"); }
    void CullResult() override;

    void CullMaterialArrayLength();
    void CullObjectByExceptMaterial(const platform::Material* exceptMaterial);
    void CullObjectByExpectMaterial(const std::vector<platform::Ref<platform::Material>>& expectMaterialList);
    void CullObjectByExceptTexture(const std::string& targetPropertyName, const platform::Texture* exceptTexture);
    void CullObjectByExpectTexture(const std::string& targetPropertyName, const std::vector<platform::Ref<platform::Texture>>& expectTextureList);
    void CullObjectByExceptShader(const platform::Shader* exceptShader);
    void CullObjectByExpectShader(const std::vector<platform::Ref<platform::Shader>>& expectShaderList);

    // An empty slot matches an empty entry.
    static bool ContainTargetMaterial(const platform::Renderer& targetRenderer, const platform::Material* targetMaterial);
    static bool ContainTargetTexture(const platform::Renderer& targetRenderer, const std::string& propertyName,
                                     const platform::Texture* targetTexture);
    // Empty slots do not match here, even for a null target, which is where this and the texture
    // test differ from ContainTargetMaterial.
    static bool ContainTargetShader(const platform::Renderer& targetRenderer, const platform::Shader* targetShader);
};
