#pragma once
// A texture on the canvas, showing the part of it given by a normalised uv rectangle (videos,
// downloaded pictures, camera renders: any texture, in memory or a render target).

#include "platform/render/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Graphic.h"

namespace platform {

class RawImage : public Graphic {
    PLATFORM_OBJECT(RawImage, Graphic)
public:
    Texture* texture() const { return m_texture.get(); }
    void texture(Texture* t);
    const Rect& uvRect() const { return m_uvRect; }
    void uvRect(const Rect& r);
    Texture* mainTexture() const override { return m_texture.get(); }
    // The texture's size in pixels times the uv rectangle's size, anchors collapsed.
    void SetNativeSize() override;

private:
    Ref<Texture> m_texture;
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
