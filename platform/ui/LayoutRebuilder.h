#pragma once
// Rebuilding layouts: a change marks the outermost layout group above an element (its layout
// root); roots are rebuilt before drawing, or at once on request.

#include <cstdint>

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // One pass over a root: sizes horizontally, placement horizontally, then the same vertically.
    static void Rebuild(RectTransform* root);

    // A child's sizes for its group. Within one axis of a rebuild the sizes are read once and
    // kept: the group reads them when it totals its children and again when it places them,
    // and nothing between those two reads changes what the children report unless it marks
    // their layout (which drops what was kept). Where every element is of a type that marks
    // each change of what it reports (layout elements, groups, images without a sprite), the
    // sizes are kept from one rebuild to the next as well.
    static LayoutSizes ChildSizes(RectTransform* child, int axis) {
        // The component list is checked first: a changed list drops what was kept.
        child->parts();
        if (const LayoutSizes* kept = child->layoutSizes().sizes(axis)) return *kept;
        return ReadChildSizes(child, axis);
    }
    // Whether an enabled element takes the child out of its group's layout.
    static bool IgnoresLayout(RectTransform* child) {
        if (!child->parts().hasIgnorer) return false;
        if (int kept = child->layoutSizes().ignoreLayout(); kept >= 0) return kept != 0;
        return ReadIgnoresLayout(child);
    }

private:
    static bool ReadIgnoresLayout(RectTransform* child);
    static LayoutSizes ReadChildSizes(RectTransform* child, int axis);
};

// The layout values of a rect transform as its layout elements report them (the element of
// the highest priority that has a value wins; among equals the largest).
class LayoutUtility {
public:
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
    static float GetMinWidth(RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    // All three in one walk over the elements (the same values as the calls above).
    static LayoutSizes GetSizes(RectTransform* rect, int axis);
};

}  // namespace platform
