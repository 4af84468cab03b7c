#pragma once
// Base of the row and column groups: children side by side along one axis, with spacing, the
// space left over shared by flexible weight, and switches for controlling, expanding and
// scaling the children.

#include "platform/ui/LayoutGroup.h"

namespace platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    PLATFORM_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing() const { return m_spacing; }
    void spacing(float v);
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
    float m_spacing = 0.0f;
};

}  // namespace platform
