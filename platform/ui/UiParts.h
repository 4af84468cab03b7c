#pragma once
// The interface components of one rect transform, sorted by role. Each component says what it
// is (UIBehaviour::DescribePart) when its object's component list changes; the transform only
// collects the answers, so it knows no component type, and the per-frame walks (layout,
// drawing, hit tests) need no type tests.

#include <cstdint>
#include <vector>

namespace platform {

class UIBehaviour;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

// What one component is to the interface's walks. The interfaces (layout element, ignorer,
// controller, raycast filter) are found from the component itself; the rest it fills in.
struct UiPartRole {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;  // a group is not among the filters: the walks treat it apart
    Image* image = nullptr;
    // It does nothing on a new size, so it need not be told.
    bool ignoresResize = false;
    // As a layout element it reports stored or derived values: asking it to calculate is skipped.
    bool reportsStoredSizes = false;
    // As a layout element it marks its layout whenever what it reports changes, so what it
    // reported can be kept until then (images only while they have no sprite: see LayoutRebuilder).
    bool marksLayoutChanges = false;
    // The same for whether it takes its object out of layout.
    bool marksIgnoreChanges = false;
};

struct UiParts {
    std::vector<UIBehaviour*> all;
    // Bit i: all[i] need not be told of a new size.
    std::uint64_t ignoresResize = 0;
    // Some element computes something when asked for its layout input.
    bool elementsCalculate = false;
    // Every layout element marks its layout whenever what it reports changes.
    bool elementsMarkChanges = true;
    bool hasIgnorer = false;
    bool ignorersMarkChanges = true;  // the same for the elements that can opt out of layout
    Graphic* graphic = nullptr;
    std::vector<Canvas*> canvases;
    std::vector<CanvasGroup*> groups;
    struct Filter {
        UIBehaviour* owner;
        ICanvasRaycastFilter* filter;
        Image* image;  // the same component when it is an image
    };
    std::vector<Filter> filters;  // groups excluded
    struct Element {
        UIBehaviour* owner;
        ILayoutElement* element;
        ILayoutIgnorer* ignorer;  // the same component when it can opt out of layout
        Image* image;             // the same component when it is an image
    };
    std::vector<Element> elements;
    struct Controller {
        UIBehaviour* owner;
        ILayoutController* controller;
        bool sizesSelf;  // an ILayoutSelfController: runs before the groups of its object
    };
    std::vector<Controller> controllers;
    std::vector<UIBehaviour*> groupControllers;  // layout groups
    std::vector<UIBehaviour*> selfControllers;   // size fitters

    // Files `u` (in component order) under every role it has.
    void Add(UIBehaviour* u, const UiPartRole& role);
};

}  // namespace platform
