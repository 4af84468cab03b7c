/*
 * Turns member pointers and accessor pairs into type-erased closures that a TypeInfo stores and
 * calls by name. Registration first makes a binding string, offers it to TypeInfo::Claim, and
 * appends an entry only if the name is free. Field and property closures cast the Object to T and
 * pass values through JsonCodec. For methods with an argument, ArgKindOf fixes the expected kind
 * at compile time and ArgFromVariant unpacks it at the call, so the two must agree on which
 * Variant alternative a parameter type uses.
 */
#pragma once
// Definitions behind TypeBuilder; include from RegisterTypes() sources only, so that the JSON
// machinery stays out of ordinary headers.

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/runtime/FieldCodec.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

namespace detail {
template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    // bool has to be tested before the integral branch, because std::is_integral_v<bool> is true
    // and a bool parameter would otherwise be classed as Int.
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
    else if constexpr (std::is_same_v<D, Vector2>) return ArgKind::Vector2;
    else if constexpr (std::is_same_v<D, Vector3>) return ArgKind::Vector3;
    else if constexpr (std::is_same_v<D, Vector4>) return ArgKind::Vector4;
    else if constexpr (std::is_same_v<D, Quaternion>) return ArgKind::Quaternion;
    else if constexpr (std::is_same_v<D, Color>) return ArgKind::Color;
    else if constexpr (std::is_pointer_v<D>) return ArgKind::Object;
    else if constexpr (requires(D d) { d.handle(); d.get(); }) return ArgKind::Object;  // Ref<T>
    else static_assert(sizeof(D) == 0, "unsupported argument type for a by-name method");
}

template <class A>
auto ArgFromVariant(const Variant& v) {
    using D = std::remove_cvref_t<A>;
    // Precondition: v already holds the alternative that ArgKindOf<A> names, as CoerceVariant
    // arranges; std::get throws std::bad_variant_access otherwise. Integers narrow by cast, so 300
    // reaches an 8-bit unsigned parameter as 44. A string_view result points into v and is valid
    // only while v keeps that string.
    if constexpr (std::is_same_v<D, bool>) return std::get<bool>(v);
    else if constexpr (std::is_enum_v<D>) return static_cast<D>(std::get<int>(v));
    else if constexpr (std::is_integral_v<D>) return static_cast<D>(std::get<int>(v));
    else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(std::get<float>(v));
    else if constexpr (std::is_same_v<D, std::string>) return std::get<std::string>(v);
    else if constexpr (std::is_same_v<D, std::string_view>) return std::string_view(std::get<std::string>(v));
    else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_pointer_t<D>;
        Object* o = ObjectTable::Instance().Resolve(std::get<ObjectHandle>(v));
        // An object that is not a P gives null, as does a null o, so the bound method must be
        // ready for a null pointer.
        return dynamic_cast<P*>(o);
    } else if constexpr (requires(D d) { d.handle(); d.get(); }) {
        using P = std::remove_pointer_t<decltype(std::declval<D>().get())>;
        Object* o = ObjectTable::Instance().Resolve(std::get<ObjectHandle>(v));
        return D(dynamic_cast<P*>(o));
    } else {
        return std::get<D>(v);
    }
}
// What a field or method is bound to, comparable between two runs of the same registration:
// the member pointer's bits and type, or the types of the accessor functions.
template <class P>
std::string BindingOf(P pointer) {
    // The length is passed explicitly because the pointer's bytes may include zeros. Those bytes
    // have meaning only inside the running process, so a binding must not be saved or compared
    // across runs.
    return std::string(typeid(P).name()) + ":" + std::string(reinterpret_cast<const char*>(&pointer), sizeof(P));
}
template <class G, class S>
std::string BindingOf(const std::function<G>& get, const std::function<S>& set) {
    // Two std::function objects cannot be compared, so the types of their stored callables stand
    // in. Each lambda expression has its own type, which stays the same when the same registration
    // code runs again.
    return std::string(get.target_type().name()) + ":" + set.target_type().name();
}
}  // namespace detail

template <class T>
template <class M>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M T::*member) {
    std::string binding = detail::BindingOf(member);
    // On a repeat the builder is still returned, so the rest of a chained registration carries on.
    if (!m_info.Claim(name, binding, false)) return *this;
    FieldInfo f;
    f.name = name;
    f.binding = std::move(binding);
    f.read = [member](Object& o, const nlohmann::json& j, SerializeContext& ctx) {
        // Decoding goes into a temporary, so a failed read leaves the object's member as it was.
        M value{};
        if (!JsonCodec<M>::Read(j, value, ctx)) return false;
        static_cast<T&>(o).*member = std::move(value);
        return true;
    };
    f.write = [member](const Object& o, SerializeContext& ctx) {
        return JsonCodec<M>::Write(static_cast<const T&>(o).*member, ctx);
    };
    // Growing this vector can move its entries, so a FieldInfo pointer obtained earlier from
    // FindField or AllFields may dangle after another field is added.
    m_info.m_fields.push_back(std::move(f));
    return *this;
}

template <class T>
template <class V>
TypeBuilder<T>& TypeBuilder<T>::Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
    std::string binding = detail::BindingOf(get, set);
    if (!m_info.Claim(name, binding, false)) return *this;
    FieldInfo f;
    f.name = name;
    f.binding = std::move(binding);
    f.read = [set](Object& o, const nlohmann::json& j, SerializeContext& ctx) {
        V value{};
        // The setter runs only after a successful decode, so bad data triggers none of its side
        // effects.
        if (!JsonCodec<V>::Read(j, value, ctx)) return false;
        set(static_cast<T&>(o), std::move(value));
        return true;
    };
    f.write = [get](const Object& o, SerializeContext& ctx) { return JsonCodec<V>::Write(get(static_cast<const T&>(o)), ctx); };
    m_info.m_fields.push_back(std::move(f));
    return *this;
}

template <class T>
template <class R>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, R (T::*fn)()) {
    std::string binding = detail::BindingOf(fn);
    if (!m_info.Claim(name, binding, true)) return *this;
    MethodInfo m;
    m.name = std::move(name);
    m.binding = std::move(binding);
    m.arg = ArgKind::None;
    // The variant is ignored and whatever the method returns is discarded. The static_cast is
    // unchecked: the caller must pass an object that really is a T.
    m.invoke = [fn](Object& o, const Variant&) { (static_cast<T&>(o).*fn)(); };
    m_info.m_methods.push_back(std::move(m));
    return *this;
}

template <class T>
template <class R, class A>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string name, R (T::*fn)(A)) {
    std::string binding = detail::BindingOf(fn);
    // Methods are claimed by name alone, without regard to parameters, so two overloads cannot
    // share one name on the same type.
    if (!m_info.Claim(name, binding, true)) return *this;
    MethodInfo m;
    m.name = std::move(name);
    m.binding = std::move(binding);
    m.arg = detail::ArgKindOf<A>();
    // A value made for a const reference parameter lives until the call ends; a method that wants
    // it longer must copy it.
    m.invoke = [fn](Object& o, const Variant& v) { (static_cast<T&>(o).*fn)(detail::ArgFromVariant<A>(v)); };
    m_info.m_methods.push_back(std::move(m));
    return *this;
}

}  // namespace platform
