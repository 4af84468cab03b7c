/*
 * Keeps a material's values and gives access to them by name. The two main names lead to the
 * public members, while other floats and colours live in one map per type, which grows when a new
 * name is set. Reading a name that was not set gives a default and adds nothing. Both Create forms
 * end in the current asset store, which takes the new material over.
 */
#include "platform/render/Material.h"

#include "platform/render/AssetStore.h"

namespace platform {

namespace {
bool IsMainColor(std::string_view name) { return name == "_Color"; }
bool IsMainTexture(std::string_view name) { return name == "_MainTex"; }
}  // namespace

Material::Material() : Material(World::CurrentOrNull() != nullptr ? Shader::Find("Diffuse") : nullptr) {}

Material::Material(Shader* s) : shader(s) {}

Material* Material::Create(Shader* s) { return AssetStore::Current().Adopt(std::make_unique<Material>(s)); }

Material* Material::Create(const Material& source) {
    Material* m = Create(source.shader.get());
    m->name(source.name());
    m->CopyPropertiesFromMaterial(source);
    // Copies the raw field, not renderQueue(): an unset -1 stays unset, so the copy goes on
    // following its shader's queue.
    m->m_renderQueue = source.m_renderQueue;
    return m;
}

int Material::renderQueue() const {
    // Any negative value means unset, so 0 is a queue of its own and setting -1 hands the choice
    // back to the shader.
    if (m_renderQueue >= 0) return m_renderQueue;
    const Shader* s = shader.get();
    return s != nullptr ? s->renderQueue : RenderQueue::Geometry;
}

bool Material::HasProperty(std::string_view name) const {
    // The main names count as present even while no texture is set.
    if (IsMainColor(name) || IsMainTexture(name)) return true;
    std::string key(name);
    return m_floats.count(key) != 0 || m_colors.count(key) != 0;
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (IsMainColor(name)) color = value;
    else m_colors[std::string(name)] = value;
}

Color Material::GetColor(std::string_view name) const {
    if (IsMainColor(name)) return color;
    auto it = m_colors.find(std::string(name));
    return it != m_colors.end() ? it->second : Color();
}

void Material::SetTexture(std::string_view name, Texture* value) {
    // Other names have no place to be kept, so their textures are dropped and GetTexture answers
    // null for them.
    if (IsMainTexture(name)) mainTexture = value;
}

Texture* Material::GetTexture(std::string_view name) const { return IsMainTexture(name) ? mainTexture.get() : nullptr; }

void Material::SetTextureOffset(std::string_view name, const Vector2& value) {
    if (IsMainTexture(name)) mainTextureOffset = value;
}

Vector2 Material::GetTextureOffset(std::string_view name) const { return IsMainTexture(name) ? mainTextureOffset : Vector2::zero(); }

void Material::SetTextureScale(std::string_view name, const Vector2& value) {
    if (IsMainTexture(name)) mainTextureScale = value;
}

Vector2 Material::GetTextureScale(std::string_view name) const { return IsMainTexture(name) ? mainTextureScale : Vector2::one(); }

void Material::SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }

float Material::GetFloat(std::string_view name) const {
    auto it = m_floats.find(std::string(name));
    return it != m_floats.end() ? it->second : 0.0f;
}

// The maps are replaced, not merged: a property only this material had is gone afterwards. Shader,
// name and queue stay.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    color = other.color;
    mainTexture = other.mainTexture;
    mainTextureOffset = other.mainTextureOffset;
    mainTextureScale = other.mainTextureScale;
    m_floats = other.m_floats;
    m_colors = other.m_colors;
}

}  // namespace platform
