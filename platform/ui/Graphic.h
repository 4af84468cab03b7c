#pragma once
// Something drawn on a canvas: a colour, whether it catches pointer hits, and the tint its
// renderer applies on top (what colour transitions and fades animate). Changes mark the
// graphic for a new mesh and, where they change its natural size, its layout for a rebuild.

#include "platform/base/Color.h"
#include "platform/base/Vector4.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Canvas;
class Texture;

class Graphic : public UIBehaviour {
    PLATFORM_OBJECT(Graphic, UIBehaviour)
public:
    const Color& color() const { return m_color; }
    void color(const Color& c);
    bool raycastTarget = true;
    // Insets (left, bottom, right, top) of the area that catches hits.
    Vector4 raycastPadding;
    // Clipped and masked by masks above.
    bool maskable = true;

    // The renderer's tint (white unless a transition changed it).
    const Color& canvasRendererColor() const { return m_rendererColor; }
    void canvasRendererColor(const Color& c) { m_rendererColor = c; }
    // The colour it is drawn with: colour, tint and the alpha of canvas groups above.
    Color drawnColor() const;

    Canvas* canvas() const;
    // Draw order within its root canvas (set by the raycaster's walk; -1 before any).
    int depth() const { return m_depth; }
    void depth(int d) { m_depth = d; }  // the raycaster's walk
    // What it samples: none draws plain white.
    virtual Texture* mainTexture() const { return nullptr; }

    // Fades the renderer tint to `target` (instantly for a duration of 0).
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The point test with every filter on the way up (masks, groups), as the raycaster does it.
    virtual bool Raycast(const Vector2& screenPoint, const Component* eventCamera);

    virtual void SetNativeSize() {}
    virtual void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool verticesDirty() const { return m_vertsDirty; }
    bool materialDirty() const { return m_materialDirty; }
    // The renderer has taken the new mesh and material.
    void ClearDirty() { m_vertsDirty = m_materialDirty = false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void DescribePart(UiPartRole& role) override;
    void OnTransformParentChanged() override;

private:
    Color m_color = Color::white();
    Color m_rendererColor = Color::white();
    int m_depth = -1;
    bool m_vertsDirty = true;
    bool m_materialDirty = true;
};

}  // namespace platform
