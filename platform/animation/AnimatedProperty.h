#pragma once
// One curve of a clip bound to what it drives on a live object: found once when a state starts
// (by its path below the animated object), written each frame the state plays. A target that
// is missing, or has gone since, is skipped quietly: a clip may animate parts a template lacks.

#include <string>
#include <string_view>

#include "platform/runtime/Ref.h"

namespace platform {

class GameObject;
class Object;
struct AnimationCurveBinding;
struct FieldInfo;

class AnimatedProperty {
public:
    enum class Kind { LocalPosition, LocalScale, LocalEulerAngles, Active, Field };

    // Whether `property` of `component` can be animated: its kind, field name and channel
    // (0..3 for x/y/z/w or r/g/b/a, -1 for a whole number); false with the reason otherwise.
    static bool Parse(std::string_view component, std::string_view property, Kind& kind, std::string& field, int& channel,
                      std::string& why);

    // Finds the target below `root`; false when it is not there.
    bool Bind(GameObject* root, const AnimationCurveBinding& binding);
    // Writes the curve's value for this frame.
    void Apply(float value) const;
    bool bound() const { return static_cast<bool>(m_target); }

private:
    Kind m_kind = Kind::Field;
    int m_channel = -1;
    Ref<Object> m_target;
    const FieldInfo* m_field = nullptr;
};

}  // namespace platform
