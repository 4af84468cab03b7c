#pragma once
// Reading the argument table of the named-argument tween utility: loop types, spaces, target
// vectors given whole, by axes or by another object, amounts, and the methods called by name
// when a tween starts or completes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Vector3.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Hash.h"
#include "platform/tween/NamedTween.h"

namespace platform::named {

inline constexpr float kDefaultTime = 1.0f;

// Equal ignoring case (table keys and names are read in any case).
bool SameText(std::string_view a, std::string_view b);

LoopType ReadLoop(const Hash& args);
// "space": "world" or "self", by name or number.
Space ReadSpace(const Hash& args, Space fallback);
bool IsLocal(const Hash& args);
// "time", never below 0.
float ReadTime(const Hash& args);
// "amount", with "x", "y" and "z" over it.
Vector3 ReadAmount(const Hash& args, Vector3 fallback = Vector3());

// The transform or object an argument names: itself, or the one of a component.
Transform* TransformOf(Object* o);
GameObject* GameObjectOf(Object* o);

// Calls "<prefix>" by name on "<prefix>target" (the tweened object by default).
void CallByName(const Ref<GameObject>& self, const Hash& args, const std::string& prefix);

// What a kind of tween reads at its start: the target vector with the axes the table names.
struct AxisTarget {
    std::function<std::optional<Vector3>()> whole;  // "position" / "scale" / "rotation"
    std::optional<float> axis[3];                   // "x", "y", "z"
};
AxisTarget ReadAxes(const Hash& args, const char* wholeKey, Vector3 (*fromTransform)(const Transform&));
// The end a target gives from `current`: the whole vector while its source lives, else the
// axes given over the current value.
Vector3 ResolveAxes(const AxisTarget& t, Vector3 current);

}  // namespace platform::named
