/*
 * Names argument kinds and converts a loosely typed Variant into the exact alternative a by-name
 * method expects. CoerceVariant picks a case by the wanted kind, tries the matching alternative
 * first, then the conversions allowed for that kind, and lastly turns an empty variant into a
 * default value. On success the output holds the type that ArgFromVariant later extracts; on
 * failure it is left untouched.
 */
#include "platform/runtime/Variant.h"

#include "platform/base/Format.h"

namespace platform {

const char* ToString(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Vector2: return "Vector2";
        case ArgKind::Vector3: return "Vector3";
        case ArgKind::Vector4: return "Vector4";
        case ArgKind::Quaternion: return "Quaternion";
        case ArgKind::Color: return "Color";
        case ArgKind::Object: return "Object";
    }
    // Reached only when kind holds a number that is none of the enumerators, for example after a
    // cast.
    return "?";
}

bool CoerceVariant(const Variant& in, ArgKind want, Variant& out) {
    switch (want) {
        // A method without parameters accepts any input; the value is dropped.
        case ArgKind::None: out = std::monostate{}; return true;
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in)) { out = *b; return true; }
            // Any non-zero int counts as true, so -3 becomes true. Floats and strings are refused
            // for this kind.
            if (auto* i = std::get_if<int>(&in)) { out = *i != 0; return true; }
            if (std::holds_alternative<std::monostate>(in)) { out = false; return true; }
            return false;
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in)) { out = *i; return true; }
            // The cast drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
            if (auto* f = std::get_if<float>(&in)) { out = static_cast<int>(*f); return true; }
            if (auto* b = std::get_if<bool>(&in)) { out = *b ? 1 : 0; return true; }
            if (std::holds_alternative<std::monostate>(in)) { out = 0; return true; }
            return false;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in)) { out = *f; return true; }
            // Large ints may be rounded, since a float holds whole numbers exactly only up to
            // 16777216; 16777217 becomes 16777216. Unlike the Int case, a bool is not accepted
            // here.
            if (auto* i = std::get_if<int>(&in)) { out = static_cast<float>(*i); return true; }
            if (std::holds_alternative<std::monostate>(in)) { out = 0.0f; return true; }
            return false;
        case ArgKind::String:
            if (auto* s = std::get_if<std::string>(&in)) { out = *s; return true; }
            if (auto* i = std::get_if<int>(&in)) { out = Format::ToString(*i); return true; }
            if (auto* f = std::get_if<float>(&in)) { out = Format::ToString(*f); return true; }
            if (auto* b = std::get_if<bool>(&in)) { out = Format::ToString(*b); return true; }
            if (std::holds_alternative<std::monostate>(in)) { out = std::string(); return true; }
            // Vectors, quaternions, colours and object handles have no text conversion and end
            // here.
            return false;
        case ArgKind::Object:
            // The handle is copied without checking that its object still exists; ArgFromVariant
            // resolves it when the method is called.
            if (auto* h = std::get_if<ObjectHandle>(&in)) { out = *h; return true; }
            if (std::holds_alternative<std::monostate>(in)) { out = ObjectHandle{}; return true; }
            return false;
        case ArgKind::Vector2:
            // Maths kinds accept only their own type: a Vector2 is not extended to a Vector3, nor
            // a Vector4 taken as a Color.
            if (std::holds_alternative<Vector2>(in)) { out = in; return true; }
            if (std::holds_alternative<std::monostate>(in)) { out = Vector2(); return true; }
            return false;
        case ArgKind::Vector3:
            if (std::holds_alternative<Vector3>(in)) { out = in; return true; }
            if (std::holds_alternative<std::monostate>(in)) { out = Vector3(); return true; }
            return false;
        case ArgKind::Vector4:
            if (std::holds_alternative<Vector4>(in)) { out = in; return true; }
            if (std::holds_alternative<std::monostate>(in)) { out = Vector4(); return true; }
            return false;
        case ArgKind::Quaternion:
            if (std::holds_alternative<Quaternion>(in)) { out = in; return true; }
            // A missing rotation becomes the identity, which leaves orientation unchanged.
            if (std::holds_alternative<std::monostate>(in)) { out = Quaternion::identity(); return true; }
            return false;
        case ArgKind::Color:
            if (std::holds_alternative<Color>(in)) { out = in; return true; }
            if (std::holds_alternative<std::monostate>(in)) { out = Color(); return true; }
            return false;
    }
    return false;
}

}  // namespace platform
