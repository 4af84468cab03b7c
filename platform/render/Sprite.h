#pragma once
// A region of a texture used as a picture: its rectangle in texture pixels, its pivot, its
// nine-slice border (left, bottom, right, top in pixels) and how many pixels make one unit.

#include "platform/base/Vector2.h"
#include "platform/base/Vector4.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Ref.h"

namespace platform {

class Sprite : public Object {
    PLATFORM_OBJECT(Sprite, Object)
public:
    Sprite() = default;

    // `pivot` is normalised within `rect` (0.5, 0.5 the centre). The sprite belongs to the
    // current world's asset store; nullptr (and an error line) without a texture or for a
    // rectangle outside it.
    static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                          float pixelsPerUnit = 100.0f, const Vector4& border = Vector4());

    Texture2D* texture() const { return m_texture.get(); }
    const Rect& rect() const { return m_rect; }
    const Rect& textureRect() const { return m_rect; }
    // In pixels from the rectangle's lower-left corner.
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    const Vector4& border() const { return m_border; }
    // Size in world units.
    Vector2 boundsSize() const { return m_rect.size() / m_pixelsPerUnit; }

private:
    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit = 100.0f;
    Vector4 m_border;
};

}  // namespace platform
