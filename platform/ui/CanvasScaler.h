#pragma once
// Sets the scale factor of the screen-space canvas on its object: a constant factor, a factor
// that fits a reference resolution to the screen, or one that keeps sizes physical.

#include "platform/base/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Canvas;

class CanvasScaler : public UIBehaviour {
    PLATFORM_OBJECT(CanvasScaler, UIBehaviour)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float referencePixelsPerUnit = 100.0f;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0: match the width, 1: match the height, between: a blend in log space.
    float matchWidthOrHeight = 0.0f;
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;
    float dynamicPixelsPerUnit = 1.0f;

    // The factor for a screen of this size (pixels) and density.
    float ComputeScaleFactor(const Vector2& screenSize, float dpi) const;
    // Applies the factor to the canvas (the frame does this every input phase).
    void Handle();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
