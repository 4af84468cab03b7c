#pragma once
// A value handed to a method called by name (delayed calls, messages, event lists bound in
// data) or read from a data file: nothing, a plain value, a maths value, or an object.

#include <string>
#include <variant>

#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "platform/runtime/Object.h"

namespace platform {

using Variant = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Vector4,
                             Quaternion, Color, ObjectHandle>;

// What kind of single argument a by-name method takes.
enum class ArgKind { None, Bool, Int, Float, String, Vector2, Vector3, Vector4, Quaternion, Color, Object };

const char* ToString(ArgKind kind);

// Converts a variant to the argument kind a method expects, as by-name calls from data need:
// ints and floats widen into each other, anything goes to text.
// Returns false when no sensible conversion exists.
bool CoerceVariant(const Variant& in, ArgKind want, Variant& out);

}  // namespace platform
