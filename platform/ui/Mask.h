#pragma once
// Masks for scroll views: children are seen and hit only inside the rectangle. Mask uses the
// graphic on its object (whose own drawing it may hide); RectMask2D clips to the rectangle
// without one.

#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Graphic;

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
    PLATFORM_OBJECT(Mask, UIBehaviour)
public:
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void showMaskGraphic(bool v) { m_showMaskGraphic = v; }
    Graphic* graphic() const;
    // Masks only with an enabled graphic on the same object.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Component* eventCamera) override;
    bool IsRaycastLocationValidLocal(const Vector2& localPoint, const Vector2& screenPoint, const Component* eventCamera) override;

private:
    bool m_showMaskGraphic = true;
};

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
    PLATFORM_OBJECT(RectMask2D, UIBehaviour)
public:
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Component* eventCamera) override;
    bool IsRaycastLocationValidLocal(const Vector2& localPoint, const Vector2& screenPoint, const Component* eventCamera) override;
};

}  // namespace platform
