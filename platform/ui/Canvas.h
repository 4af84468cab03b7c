#pragma once
// The root of an interface: where its elements are drawn and hit. A screen-space canvas at the
// root drives its own rect transform to cover the screen (divided by the scale factor its
// scaler sets); a world-space canvas is laid out like any object. Nested canvases take their
// sorting from the nearest canvas above unless they override it.

#include "platform/render/Rect.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
    PLATFORM_OBJECT(Canvas, UIBehaviour)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of camera and world modes (a render-layer component), or none.
    Ref<Component> worldCamera;
    float planeDistance = 100.0f;
    bool pixelPerfect = false;
    bool overrideSorting = false;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    float referencePixelsPerUnit = 100.0f;

    float scaleFactor() const { return m_scaleFactor; }
    // Only screen-space root canvases use it; others keep 1.
    void scaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Sorting order that decides which canvas is on top: its own when it is a root or
    // overrides sorting, else the one of the canvas above.
    int effectiveSortingOrder() const;
    // The camera events on this canvas are seen through; none for an overlay.
    Component* eventCamera() const;
    bool isScreenSpace() const;
    // Order in which root canvases were enabled (later is drawn later at equal sorting).
    int renderOrder() const { return m_renderOrder; }
    Rect pixelRect() const;

    // Rebuilds pending layouts at once (before reading sizes that layouts decide).
    static void ForceUpdateCanvases();

    // Screen-space root canvases take the screen size (or, with a camera, its viewport, on a
    // plane in front of it); called by the frame and on enabling.
    void UpdateRootRect();

    void OnEnable() override;
    void DescribePart(UiPartRole& role) override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void PlaceBeforeCamera(const Camera& cam);
    float m_scaleFactor = 1.0f;
    int m_renderOrder = 0;
};

// The nearest enabled canvas on this object or above it; nullptr when there is none.
Canvas* FindCanvasAbove(const Component* c);

}  // namespace platform
