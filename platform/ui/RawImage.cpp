/*
 * Setters ignore unchanged values and otherwise mark what must be redrawn: a new texture affects
 * vertices and material, a new uv rectangle only the vertices.
 */
#include "platform/ui/RawImage.h"

#include "platform/base/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::texture(Texture* t) {
    if (m_texture.get() == t) return;
    m_texture = t;
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::uvRect(const Rect& r) {
    if (m_uvRect == r) return;
    m_uvRect = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    Texture* t = m_texture.get();
    if (t == nullptr) return;
    int w = Mathf::RoundToInt(static_cast<float>(t->width()) * m_uvRect.width);
    int h = Mathf::RoundToInt(static_cast<float>(t->height()) * m_uvRect.height);
    RectTransform* rt = rectTransform();
    // With the anchors together, sizeDelta is the actual size.
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta(Vector2(static_cast<float>(w), static_cast<float>(h)));
}

}  // namespace platform
