/*
 * Manages a renderer's material slots and its place in the render system, which it joins when
 * enabled and leaves when disabled. Assigning materials only repoints the slots, while material()
 * and materials() go through InstanceAt, which swaps a slot's shared material for a private copy.
 * Those copies are owned apart from the slots, so reassigning a slot does not destroy its copy.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/runtime/Transform.h"

namespace platform {

Renderer::~Renderer() = default;

void Renderer::enabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    if (World* w = World::CurrentOrNull()) w->RefreshComponent(this);
}

void Renderer::sharedMaterials(std::vector<Ref<Material>> materials) { m_materials = std::move(materials); }

void Renderer::sharedMaterial(Material* m) {
    if (m_materials.empty()) m_materials.emplace_back();
    m_materials[0] = m;
}

Material* Renderer::InstanceAt(std::size_t slot) {
    Material* current = m_materials[slot].get();
    // A slot that already holds one of this renderer's copies is returned as it is, so repeated
    // calls copy once. The caller must make sure the slot exists.
    for (const auto& inst : m_instances)
        if (inst.get() == current) return current;
    // A fresh copy owned by this renderer (of the default surface when the slot is empty).
    auto copy = current != nullptr ? std::make_unique<Material>(current->shader.get()) : std::make_unique<Material>();
    if (current != nullptr) {
        copy->CopyPropertiesFromMaterial(*current);
        copy->renderQueue(current->renderQueue());
        copy->name(current->name() + " (Instance)");
    }
    Material* raw = copy.get();
    m_instances.push_back(std::move(copy));
    m_materials[slot] = raw;
    return raw;
}

Material* Renderer::material() {
    if (m_materials.empty()) m_materials.emplace_back();
    return InstanceAt(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    out.reserve(m_materials.size());
    for (std::size_t i = 0; i < m_materials.size(); ++i) out.push_back(InstanceAt(i));
    return out;
}

void Renderer::materials(const std::vector<Material*>& m) {
    m_materials.assign(m.begin(), m.end());
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
void Renderer::sortingLayerName(const std::string& name) { sortingLayerID = SortingLayer::NameToID(name); }

// The base has no shape of its own, so it gives a box of zero size at the transform's position.
Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

void Renderer::OnEnable() { RenderSystem::Current().AddRenderer(this); }
void Renderer::OnDisable() {
    m_visible = false;
    RenderSystem::Current().RemoveRenderer(this);
}

}  // namespace platform
