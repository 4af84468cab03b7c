#pragma once
// Finds the graphics of its canvas under a pointer: raycast targets whose rectangle holds the
// point, not refused by a mask, an alpha test or a canvas group that does not block raycasts.
// It walks the canvas once from its root, carrying the pointer's ray down into each element's
// local space, so masks cut whole branches (except a nested canvas that sorts itself) and draw
// order comes out of the walk.

#include <vector>

#include "platform/ui/EventData.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Canvas;
class Graphic;

class GraphicRaycaster : public UIBehaviour {
    PLATFORM_OBJECT(GraphicRaycaster, UIBehaviour)
public:
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    Component* eventCamera() const;
    // Overlay canvases sort by their sorting order above everything seen through cameras.
    int sortOrderPriority() const;
    int renderOrderPriority() const;

    // Appends the hits under the pointer, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // Whether the masks, filters and canvas groups above `graphic` (its own included) let the
    // point through, by the same rule the walk applies: what Graphic::Raycast answers.
    static bool FiltersPass(const Graphic& graphic, const Vector2& screenPoint, const Component* eventCamera);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
