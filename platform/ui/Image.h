#pragma once
// A sprite on the canvas: stretched, nine-sliced, tiled or partly filled (a progress bar or a
// radial timer), optionally keeping the sprite's aspect. It reports the sprite's size to
// layouts and can ignore hits on pixels below an alpha threshold.

#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
    PLATFORM_OBJECT(Image, Graphic)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins per method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
    // Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1,
    // Top 2, Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.

    Sprite* sprite() const { return m_sprite.get(); }
    void sprite(Sprite* s);
    Sprite* overrideSprite() const { return m_overrideSprite.get(); }
    void overrideSprite(Sprite* s);
    // The override sprite when set, else the sprite.
    Sprite* activeSprite() const;
    // Either sprite was ever given (alive or not): without one the image reports fixed sizes.
    bool anySpriteSet() const { return m_sprite.IsSet() || m_overrideSprite.IsSet(); }

    Type type() const { return m_type; }
    void type(Type t);
    bool preserveAspect() const { return m_preserveAspect; }
    void preserveAspect(bool v);
    bool fillCenter = true;
    FillMethod fillMethod() const { return m_fillMethod; }
    void fillMethod(FillMethod m);
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float v);  // clamped to 0..1
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1.0f;
    // Hits on pixels whose alpha is below this are ignored (0: every pixel counts).
    float alphaHitTestMinimumThreshold = 0.0f;

    bool hasBorder() const;
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    Texture* mainTexture() const override;

    // Gives the rectangle the sprite's size in canvas units (anchors collapsed to a point).
    void SetNativeSize() override;
    void DescribePart(UiPartRole& role) override;
    // Where the sprite is drawn inside the rectangle, in local space (aspect kept on demand).
    Rect GetDrawingRect(bool shouldPreserveAspect) const;
    // The outline of the filled part inside the drawing rectangle (local space): empty for a
    // fill of 0, the whole rectangle for a full fill or a type other than Filled.
    std::vector<Vector2> GetFilledOutline() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Component* eventCamera) override;
    bool IsRaycastLocationValidLocal(const Vector2& localPoint, const Vector2& screenPoint, const Component* eventCamera) override;

private:
    Ref<Sprite> m_sprite;
    Ref<Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    bool m_preserveAspect = false;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
};

}  // namespace platform
