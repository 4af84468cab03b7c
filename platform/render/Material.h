#pragma once
// How a surface is drawn: a shader and the values it takes (colour, main texture with its
// offset and scale, render queue). Materials are assets shared by the renderers that use
// them; a renderer's `material()` makes that renderer its own copy on first use.
//
// The named-property face ("_Color", "_MainTex") reaches the same values; other names hold
// floats and colours for shaders that a game adds.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Material : public Object {
    PLATFORM_OBJECT(Material, Object)
public:
    // With the "Diffuse" shader of the current world (none outside a world).
    Material();
    explicit Material(Shader* shader);

    // Owned by the current world's asset store.
    static Material* Create(Shader* shader);
    // A copy of `source` (values, shader and queue), named as it.
    static Material* Create(const Material& source);

    Ref<Shader> shader;
    Color color = Color::white();
    Ref<Texture> mainTexture;
    Vector2 mainTextureOffset = Vector2::zero();
    Vector2 mainTextureScale = Vector2::one();

    // The queue it draws in: its own when set, else its shader's.
    int renderQueue() const;
    void renderQueue(int value) { m_renderQueue = value; }

    bool HasProperty(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* value);
    Texture* GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& value);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& value);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void CopyPropertiesFromMaterial(const Material& other);

private:
    int m_renderQueue = -1;
    std::unordered_map<std::string, float> m_floats;
    std::unordered_map<std::string, Color> m_colors;
};

}  // namespace platform
