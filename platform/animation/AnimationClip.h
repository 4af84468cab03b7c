#pragma once
// A clip of keyed property curves: over its length, each curve drives one value of an object
// below the animated one (found by its path of names, "" for the object itself): a transform's
// local position, scale or Euler angles (one axis per curve), an object's active flag, or a
// registered field of one of its components (a number, or one channel of a vector or colour).
//
// A data file (.anim):
//   {"length": 1, "wrapMode": "Once", "curves": [
//     {"path": "Coin", "component": "Transform", "property": "localScale.y", "keys": [[0, 0], [0.5, 1.2], [1, 1]]},
//     {"path": "Coin/Shine", "component": "GameObject", "property": "active", "keys": [[0, 0], [0.25, 1]]},
//     {"path": "", "component": "SimpleSprite", "property": "color.a", "keys": [[0, 1], [1, 0]]}]}
// A key is [time, value] or [time, value, inTangent, outTangent]; between keys a curve goes in
// straight lines ("interpolation": "Linear", the default, when the key gives no tangents) or
// holds each value until the next key ("Constant"; active flags always do). `length` defaults
// to the last key's time. A file that is missing or malformed is reported with the place of the
// fault and yields no clip.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

class DataFileReader;

enum class AnimationWrapMode { Once = 0, Loop = 1 };

struct AnimationCurveBinding {
    std::string path;       // names from the animated object down, "/" between them
    std::string component;  // "Transform", "GameObject" or a registered component type
    std::string property;   // "localPosition.x", "active", "color.a", "alpha"
    AnimationCurve curve;
};

class AnimationClip : public Object {
    PLATFORM_OBJECT(AnimationClip, Object)
public:
    float length() const { return m_length; }
    AnimationWrapMode wrapMode() const { return m_wrapMode; }
    const std::vector<AnimationCurveBinding>& curves() const { return m_curves; }

    // A clip made in code (tests): the same checks as the file loader; nullptr (and one error
    // naming `label`) when a curve names a property that cannot be animated.
    static AnimationClip* Create(std::vector<AnimationCurveBinding> curves, float length, AnimationWrapMode wrapMode,
                                 std::string_view label = "code");
    static Object* LoadFile(const std::string& filePath, const std::string& assetPath);
    // The clip at an asset path; an error naming the path when there is none (or it is malformed).
    static AnimationClip* Load(std::string_view assetPath);

private:
    static std::unique_ptr<AnimationClip> Make(std::string name, std::vector<AnimationCurveBinding> curves, float length,
                                               AnimationWrapMode wrapMode);
    static bool Check(DataFileReader& in, const std::vector<AnimationCurveBinding>& curves, float length);
    std::vector<AnimationCurveBinding> m_curves;
    float m_length = 0.0f;
    AnimationWrapMode m_wrapMode = AnimationWrapMode::Once;
};

}  // namespace platform
