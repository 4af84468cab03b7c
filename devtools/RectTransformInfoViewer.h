#pragma once
// Shows a rectangle's layout values live while a scene is edited, with the pivot's place in
// its parent as a fraction of the parent's size, and turns the rectangle's anchors into a
// point anchor at that place on one axis or both, keeping its size and place.

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/render/Rect.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"

class RectTransformInfoViewer : public platform::Behaviour {
    PLATFORM_OBJECT(RectTransformInfoViewer, platform::Behaviour)
public:
    struct RectValueInfo {
        platform::Vector2 anchoredPosition;
        platform::Vector3 anchoredPosition3D;
        platform::Vector2 anchorMax;
        platform::Vector2 anchorMin;
        platform::Vector2 offsetMax;
        platform::Vector2 offsetMin;
        platform::Vector2 pivot;
        platform::Rect rect;
        platform::Vector2 rectSize;
        platform::Vector2 sizeDelta;
        platform::Vector2 inParentAnchor;

        void GetValueInfo(const platform::RectTransform* item);
    };

    platform::Ref<platform::RectTransform> targetRect;
    RectValueInfo valueInfo;

    void SetHorizontalToParentAnchor() { SetToParentAnchorByAxis(targetRect.get(), valueInfo.inParentAnchor, 0); }
    void SetVerticalToParentAnchor() { SetToParentAnchorByAxis(targetRect.get(), valueInfo.inParentAnchor, 1); }
    void SetAllAnchorToParentAnchor() { SetToParentAnchorBothAxis(targetRect.get(), valueInfo.inParentAnchor); }

    // axis 0 horizontal, 1 vertical.
    static void SetToParentAnchorByAxis(platform::RectTransform* targetRect, const platform::Vector2& inParentAnchor, int axis);
    static void SetToParentAnchorBothAxis(platform::RectTransform* targetRect, const platform::Vector2& inParentAnchor);
    // (0.5, 0.5) without a rectangle parent.
    static platform::Vector2 CaculateInParentAnchor(const platform::RectTransform* item);
    static float CaculateAnchorPosition(float currentPosition, float parentSizeValue, float contentAnchorMin, float contentAnchorMax,
                                        float contentPivot);

    void Update() override;
    void Reset() override;
};
