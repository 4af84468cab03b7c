#pragma once
// Base of everything the scene draws (meshes, sprites, particles): an enabled switch, the
// materials, shadow flags kept as data, the sorting layer and order of transparent drawing,
// and the world-space bounds the renderer culls by. Renderers hold data only; the renderer
// system draws them.
//
// sharedMaterials are the assets as assigned; material() and materials() give this renderer
// its own copies on first use (the copies replace the shared ones in its slots and go when
// the renderer goes), so changing them changes this renderer alone.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/render/Material.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace platform {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class RendererKind : unsigned char { Mesh, Sprite, Particles };

class Renderer : public Component {
    PLATFORM_OBJECT(Renderer, Component)
public:
    Renderer() : Renderer(RendererKind::Mesh) {}
    ~Renderer() override;

    bool enabled() const { return m_enabled; }
    void enabled(bool value);
    bool IsEnabledSelf() const override { return m_enabled; }

    const std::vector<Ref<Material>>& sharedMaterials() const { return m_materials; }
    void sharedMaterials(std::vector<Ref<Material>> materials);
    Material* sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0].get(); }
    void sharedMaterial(Material* m);
    Material* material();
    void material(Material* m) { sharedMaterial(m); }
    std::vector<Material*> materials();
    void materials(const std::vector<Material*>& m);

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    std::string sortingLayerName() const;
    void sortingLayerName(const std::string& name);

    // World-space box around what it draws.
    virtual Bounds bounds() const;
    // Drawn by some camera in the last frame.
    bool isVisible() const { return m_visible; }

    RendererKind kind() const { return m_kind; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Renderer(RendererKind kind) : m_kind(kind) {}

private:
    friend class RenderSystem;
    Material* InstanceAt(std::size_t slot);
    std::vector<Ref<Material>> m_materials;
    std::vector<std::unique_ptr<Material>> m_instances;
    RendererKind m_kind;
    bool m_enabled = true;
    bool m_visible = false;
    int m_systemIndex = -1;  // place in the render system's list while enabled
};

}  // namespace platform
