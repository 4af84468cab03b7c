#pragma once
// A light of the scene: directional (along its object's forward, everywhere) or point (from
// its object's position, fading to nothing at its range). Lit materials add each enabled
// light's diffuse term to the scene's ambient colour; there are no shadows. A pass takes up to
// four lights: directional ones first, then the brightest point lights.

#include "platform/base/Color.h"
#include "platform/runtime/Behaviour.h"

namespace platform {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Behaviour {
    PLATFORM_OBJECT(Light, Behaviour)
public:
    // Spot lights are drawn as point lights.
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;

    void OnEnable() override;
    void OnDisable() override;
};

// Lighting settings of the active scene.
class RenderSettings {
public:
    // The ambient colour of the active scene (each scene keeps its own).
    static Color ambientLight();
    static void ambientLight(const Color& value);
    static constexpr Color kDefaultAmbient = Color(0.212f, 0.227f, 0.259f, 1.0f);
};

}  // namespace platform
