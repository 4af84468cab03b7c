#pragma once
// Base of the interface's components: gives its object a rect transform and receives the
// rect transform's notifications (size changed, parent changed, children changed).

#include "platform/runtime/Behaviour.h"

namespace platform {

class RectTransform;
struct UiPartRole;

class UIBehaviour : public Behaviour {
    PLATFORM_OBJECT(UIBehaviour, Behaviour)
public:
    // The object's rect transform; a plain transform is swapped for one on first use.
    RectTransform* rectTransform() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    void Awake() override;

    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    // A canvas group above changed a switch (interactable, blocks raycasts).
    virtual void OnCanvasGroupChanged() {}

    // What it is to the interface's walks (drawing, hit tests, layout); asked when its object's
    // component list changes. A class that adds a role fills it in and asks its base.
    virtual void DescribePart(UiPartRole& role) { (void)role; }
};

}  // namespace platform
