/*
 * Declares a component that both triggers layout and takes part in it: changes mark the rectangle
 * for a rebuild, and the layout then calls the two Set methods, which share one routine by axis.
 */
#pragma once

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

// Sizes its own rectangle to the minimum or preferred size its layout elements report.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    PLATFORM_OBJECT(ContentSizeFitter, UIBehaviour)
public:
    // Chosen separately for width and height.
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit() const { return m_horizontal; }
    void horizontalFit(FitMode m);
    FitMode verticalFit() const { return m_vertical; }
    void verticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    // A new size may change what the content needs, for example the height of wrapped text.
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

}  // namespace platform
