/*
 * Converts single fields to and from JSON through one template, chosen at compile time by the
 * field's type. Containers and references build on this: lists and fixed arrays call the codec of
 * their element, and references go through the context, which maps objects to local ids and asset
 * paths. Read answers false when the value does not fit and then leaves the field as it was, so a
 * caller can keep a default. Write has no failure result: a reference that cannot be expressed
 * becomes null, and an enum value without a name becomes its number.
 */
#pragma once
// How each kind of serialised field is written in data files.
//
// Plain values are JSON scalars; vectors, quaternions and colours are arrays ([x, y, z],
// [r, g, b, a]); enums are their registered names (numbers are accepted too); references to
// objects are {"ref": localId} inside the file or {"asset": "path"} for assets, and null when
// empty; lists are arrays of the element's form. A number the field's type cannot hold (3e9 for
// an int, 1e300 for a float) does not fit it.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/Assets.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Serialization.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

// Declared without a body, so a field type that has no codec fails to compile where it is used.
// The second parameter is there for specialisations that select a family of types with enable_if.
template <class T, class = void>
struct JsonCodec;  // specialise for new field types

template <>
struct JsonCodec<bool> {
    static bool Read(const nlohmann::json& j, bool& out, SerializeContext&) {
        if (j.is_boolean()) { out = j.get<bool>(); return true; }
        // Whole numbers count as flags: 0 is false and other values such as 1 or -1 are true. A
        // fraction form such as 1.0 is refused.
        if (j.is_number_integer()) { out = j.get<long long>() != 0; return true; }
        return false;
    }
    static nlohmann::json Write(const bool& v, SerializeContext&) { return v; }
};

namespace detail {
// The number as a T, when T holds it.
template <class T>
bool NumberAs(const nlohmann::json& j, T& out) {
    // Integers only: 1.0 is refused for an int field, although a float field takes 1.
    if constexpr (std::is_integral_v<T>) {
        // The parser stores non-negative integers as unsigned, so this branch handles them. It
        // also lets a uint64 field hold values above the int64 maximum. For a uint8 field, 300 is
        // over 255 and is refused.
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(v);
            return true;
        }
        if (!j.is_number_integer()) return false;
        const auto v = j.get<std::int64_t>();
        // The lower bound refuses -1 for unsigned fields, whose minimum is 0. The upper bound is
        // compared as unsigned, since the maximum of uint64 would turn into -1 as an int64; the v
        // > 0 test keeps negative values out of that comparison, where they would look huge.
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            return false;
        out = static_cast<T>(v);
        return true;
    } else {
        if (!j.is_number()) return false;
        const double v = j.get<double>();
        // Written as a negated "fits" so that NaN, for which comparisons are false, is refused
        // together with infinity and values too large for T.
        if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<T>::max()))) return false;
        out = static_cast<T>(v);
        return true;
    }
}
}  // namespace detail

// Covers the integer and floating-point types; bool has its own codec above, with its own rules.
template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const nlohmann::json& j, T& out, SerializeContext&) { return detail::NumberAs(j, out); }
    static nlohmann::json Write(const T& v, SerializeContext&) { return v; }
};

template <>
struct JsonCodec<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out, SerializeContext&) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static nlohmann::json Write(const std::string& v, SerializeContext&) { return v; }
};

namespace detail {
// The length must be exactly N. A bad element stops the loop with earlier ones already stored, so
// out should be a temporary.
template <std::size_t N>
inline bool ReadFloats(const nlohmann::json& j, float* out) {
    if (!j.is_array() || j.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!NumberAs(j[i], out[i])) return false;
    return true;
}
}  // namespace detail

// The trailing arguments are addresses of members of v, a name both bodies define for the value at
// hand. Their order is the order in the file. N must equal their count, because the loops index
// the pointer array up to N. Reading goes through f first, so a bad third number leaves all
// members unchanged. The const_cast in Write only makes the same address list usable; nothing is
// written through it.
#define PLATFORM_FLOAT_STRUCT_CODEC(Type, N, ...)                                           \
    template <>                                                                             \
    struct JsonCodec<Type> {                                                                \
        static bool Read(const nlohmann::json& j, Type& out, SerializeContext&) {           \
            float f[N];                                                                     \
            if (!detail::ReadFloats<N>(j, f)) return false;                                 \
            auto& v = out;                                                                  \
            float* dst[] = {__VA_ARGS__};                                                   \
            for (int i = 0; i < N; ++i) *dst[i] = f[i];                                     \
            return true;                                                                    \
        }                                                                                   \
        static nlohmann::json Write(const Type& cv, SerializeContext&) {                    \
            auto& v = const_cast<Type&>(cv);                                                \
            float* src[] = {__VA_ARGS__};                                                   \
            nlohmann::json a = nlohmann::json::array();                                     \
            for (int i = 0; i < N; ++i) a.push_back(*src[i]);                               \
            return a;                                                                       \
        }                                                                                   \
    };
PLATFORM_FLOAT_STRUCT_CODEC(Vector2, 2, &v.x, &v.y)
PLATFORM_FLOAT_STRUCT_CODEC(Vector3, 3, &v.x, &v.y, &v.z)
PLATFORM_FLOAT_STRUCT_CODEC(Vector4, 4, &v.x, &v.y, &v.z, &v.w)
PLATFORM_FLOAT_STRUCT_CODEC(Quaternion, 4, &v.x, &v.y, &v.z, &v.w)
PLATFORM_FLOAT_STRUCT_CODEC(Color, 4, &v.r, &v.g, &v.b, &v.a)
#undef PLATFORM_FLOAT_STRUCT_CODEC

template <class E>
struct JsonCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    // A number is accepted without checking that it names a registered value. A string needs the
    // enum to be registered and the name to be known, otherwise the field is refused.
    static bool Read(const nlohmann::json& j, E& out, SerializeContext&) {
        if (int v = 0; j.is_number_integer() && detail::NumberAs(j, v)) { out = static_cast<E>(v); return true; }
        if (!j.is_string()) return false;
        const EnumInfo* info = TypeRegistry::Instance().FindEnum<E>();
        if (info == nullptr) return false;
        const int* v = info->ValueOf(j.get<std::string>());
        if (v == nullptr) return false;
        out = static_cast<E>(*v);
        return true;
    }
    static nlohmann::json Write(const E& v, SerializeContext&) {
        const EnumInfo* info = TypeRegistry::Instance().FindEnum<E>();
        if (info != nullptr) {
            if (const std::string* n = info->NameOf(static_cast<int>(v))) return *n;
        }
        // An unregistered enum or unnamed value is kept as its number, which Read accepts.
        return static_cast<int>(v);
    }
};

template <class T>
struct JsonCodec<Ref<T>> {
    // A well-formed reference that resolves to nothing empties the field and still succeeds; false
    // is for a wrong form or an object of the wrong type. An integer "ref" is preferred, and
    // "asset" is tried only without one.
    static bool Read(const nlohmann::json& j, Ref<T>& out, SerializeContext& ctx) {
        if (j.is_null()) { out = nullptr; return true; }
        if (!j.is_object()) return false;
        Object* target = nullptr;
        if (auto it = j.find("ref"); it != j.end() && it->is_number_integer()) {
            target = ctx.ResolveLocalId(it->get<std::int64_t>());
        } else if (auto a = j.find("asset"); a != j.end() && a->is_string()) {
            target = ctx.LoadAsset(a->get<std::string>());
        } else {
            return false;
        }
        T* typed = dynamic_cast<T*>(target);
        if (target != nullptr && typed == nullptr) {
            // An asset of another kind may stand in for this one (an image where a sprite is wanted).
            if constexpr (requires { T::StaticType(); }) typed = dynamic_cast<T*>(Assets::As(target, T::StaticType()));
            if (typed == nullptr) return false;
        }
        out = typed;
        return true;
    }
    static nlohmann::json Write(const Ref<T>& v, SerializeContext& ctx) {
        T* obj = v.get();
        if (obj == nullptr) return nullptr;
        // The local id is tried before the asset path, and 0 means the object has no id in this
        // file.
        if (auto id = ctx.LocalIdOf(obj); id != 0) return {{"ref", id}};
        if (auto path = ctx.AssetPathOf(obj); !path.empty()) return {{"asset", path}};
        return nullptr;  // points outside the file: not kept
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    // One element that does not fit refuses the whole list. An empty array gives an empty list,
    // and a successful read replaces the old elements instead of adding to them.
    static bool Read(const nlohmann::json& j, std::vector<T>& out, SerializeContext& ctx) {
        if (!j.is_array()) return false;
        std::vector<T> result(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                // std::vector<bool> packs its elements and cannot hand out a bool&, so the value
                // passes through a local.
                bool b = false;
                if (!JsonCodec<bool>::Read(j[i], b, ctx)) return false;
                result[i] = b;
            } else {
                if (!JsonCodec<T>::Read(j[i], result[i], ctx)) return false;
            }
        }
        out = std::move(result);
        return true;
    }
    static nlohmann::json Write(const std::vector<T>& v, SerializeContext& ctx) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(JsonCodec<T>::Write(e, ctx));
        return a;
    }
};

template <class T, std::size_t N>
struct JsonCodec<std::array<T, N>> {
    // Unlike a list, the length is fixed: two or four elements for an array of three are refused,
    // not cut or padded.
    static bool Read(const nlohmann::json& j, std::array<T, N>& out, SerializeContext& ctx) {
        if (!j.is_array() || j.size() != N) return false;
        std::array<T, N> result{};
        for (std::size_t i = 0; i < N; ++i)
            if (!JsonCodec<T>::Read(j[i], result[i], ctx)) return false;
        // Assigned only after the last element was read, so a failure halfway leaves out whole.
        out = result;
        return true;
    }
    static nlohmann::json Write(const std::array<T, N>& v, SerializeContext& ctx) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(JsonCodec<T>::Write(e, ctx));
        return a;
    }
};

}  // namespace platform
