#pragma once
// A component that can refuse hits on its object and everything below it (masks, canvas
// groups, images that ignore transparent pixels).

#include "platform/base/Vector2.h"

namespace platform {

class Component;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Component* eventCamera) = 0;
    // The same test given the point already in this object's rectangle space (the raycaster
    // walks down the hierarchy and has it at hand); by default the screen-point test.
    virtual bool IsRaycastLocationValidLocal(const Vector2& localPoint, const Vector2& screenPoint,
                                             const Component* eventCamera) {
        return IsRaycastLocationValid(screenPoint, eventCamera);
    }
};

}  // namespace platform
