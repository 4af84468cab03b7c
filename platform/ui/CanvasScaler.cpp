/*
 * Works out how many screen pixels one canvas unit covers and writes that to the canvas on the
 * same object. ComputeScaleFactor is pure arithmetic on its arguments and the settings; Handle
 * feeds it the current screen and applies the result. Enabling registers the scaler with the UI
 * system and applies the factor at once, and disabling undoes both. Only a root canvas is touched.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/device/Screen.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace platform {

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            // A reference side of zero or less cannot be divided by, so the canvas stays unscaled.
            if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blending in log space keeps a half-way match symmetric between wider and taller.
                    float logWidth = std::log2(screenSize.x / referenceResolution.x);
                    // If the screen is twice the reference width but half its height, the
                    // logarithms are 1 and -1. An even match blends them to 0 and so to a factor
                    // of 1, where a plain average of 2 and 0.5 would give 1.25.
                    float logHeight = std::log2(screenSize.y / referenceResolution.y);
                    float logWeighted = Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight);
                    return std::pow(2.0f, logWeighted);
                }
                case ScreenMatchMode::Expand:
                    // The smaller ratio lets the whole reference area fit. For 800 by 600 on a
                    // 1600 by 600 screen the ratios are 2 and 1: this mode gives 1, the next one
                    // 2.
                    return Mathf::Min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
                case ScreenMatchMode::Shrink:
                    return Mathf::Max(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            // A density of zero or less counts as unknown.
            float current = dpi > 0.0f ? dpi : fallbackScreenDPI;
            float target = 1.0f;
            switch (physicalUnit) {
                case Unit::Centimeters: target = 2.54f; break;
                case Unit::Millimeters: target = 25.4f; break;
                case Unit::Inches: target = 1.0f; break;
                case Unit::Points: target = 72.0f; break;
                case Unit::Picas: target = 6.0f; break;
            }
            // Pixels per inch over units per inch: 96 dpi with points gives 96 / 72, about 1.33
            // pixels per unit.
            return current / target;
        }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    if (!isActiveAndEnabled()) return;
    Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->isRootCanvas()) return;
    // A canvas in the world gets its size from its transform, so only the sprite density is passed
    // on.
    if (canvas->renderMode == RenderMode::WorldSpace) {
        canvas->referencePixelsPerUnit = referencePixelsPerUnit;
        return;
    }
    float f = ComputeScaleFactor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), Screen::dpi());
    float ppu = referencePixelsPerUnit;
    if (uiScaleMode == ScaleMode::ConstantPhysicalSize && defaultSpriteDPI > 0.0f) {
        // Sprites authored at the default density keep their physical size too.
        float unitsPerInch = ComputeScaleFactor(Vector2::one(), 1.0f);  // 1 / (units per inch)
        // With points and the default settings this is 100 / (1 / 72) / 96 = 75.
        ppu = referencePixelsPerUnit / unitsPerInch / defaultSpriteDPI;
    }
    canvas->referencePixelsPerUnit = ppu;
    canvas->scaleFactor(f);
}

void CanvasScaler::OnEnable() {
    UiSystem::AddUnique(UiSystem::Current().scalers, this);
    Handle();
}

void CanvasScaler::OnDisable() {
    UiSystem::Remove(UiSystem::Current().scalers, this);
    if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) {
        // Puts back neutral values, or the last computed factor would stay on the canvas.
        canvas->scaleFactor(1.0f);
        canvas->referencePixelsPerUnit = 100.0f;
    }
}

}  // namespace platform
