#pragma once
// One registry names every engine and game type.
//
// Per type it records the name the game's data and code use, the base type, a factory, the
// serialised fields (typed accessors, with the type's defaults taken from a fresh instance),
// the methods callable by name, and which lifecycle callbacks the type overrides so the frame
// loop only dispatches to behaviours that have work to do. Everything that works by name goes
// through here: data files, get-component-by-name, messages, delayed calls, event lists,
// tween completion methods and the editor tools.
//
// Types declare themselves with PLATFORM_OBJECT inside the class; each library adds fields and
// methods in its explicit RegisterTypes() function.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/Variant.h"

namespace platform {

class Component;
class SerializeContext;

// Lifecycle callbacks a Behaviour may override; the frame loop keeps a list per bit.
enum CallbackBits : std::uint32_t {
    kCallbackStart = 1u << 0,
    kCallbackFixedUpdate = 1u << 1,
    kCallbackUpdate = 1u << 2,
    kCallbackLateUpdate = 1u << 3,
    kCallbackAll = 0xffffffffu,
};

struct FieldInfo {
    std::string name;
    std::string binding;  // what it is bound to (see TypeInfo::Claim)
    // Reads the field from data into the object; false (with a message in ctx) on a bad value.
    std::function<bool(Object&, const nlohmann::json&, SerializeContext&)> read;
    std::function<nlohmann::json(const Object&, SerializeContext&)> write;
};

struct MethodInfo {
    std::string name;
    std::string binding;
    ArgKind arg = ArgKind::None;
    // The argument has already been coerced to `arg` (monostate for None).
    std::function<void(Object&, const Variant&)> invoke;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;  // in declaration order
    const std::string* NameOf(int value) const;
    const int* ValueOf(std::string_view name) const;
};

class TypeInfo {
public:
    const std::string& name() const { return m_name; }          // "Pallix.Widget.UITween" or "TimeManager"
    const std::string& shortName() const { return m_shortName; }  // the last dotted part
    const TypeInfo* base() const { return m_base; }
    std::type_index cppType() const { return m_cppType; }
    std::uint32_t callbacks() const { return m_callbacks; }
    bool CanCreate() const { return static_cast<bool>(m_factory); }
    std::unique_ptr<Object> Create() const { return m_factory ? m_factory() : nullptr; }

    // This type or one of its bases is `other`.
    bool IsA(const TypeInfo& other) const;
    // Matches by full or short name, walking the base chain.
    bool IsA(std::string_view typeName) const;

    // Lookups walk the base chain; derived entries hide base entries of the same name.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    // Every field of the type and its bases, base fields first.
    std::vector<const FieldInfo*> AllFields() const;
    const std::vector<FieldInfo>& ownFields() const { return m_fields; }
    const std::vector<MethodInfo>& ownMethods() const { return m_methods; }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;
    // A field (or method) name is bound once per type. The same binding again is the same
    // registration run twice and changes nothing (false: skip it); another binding under a name
    // already taken would make every by-name use ambiguous, and stops the program at start-up.
    bool Claim(const std::string& name, const std::string& binding, bool method) const;
    TypeInfo(std::string name, const TypeInfo* base, std::type_index cpp) : m_name(std::move(name)), m_base(base), m_cppType(cpp) {}
    std::string m_name;
    std::string m_shortName;
    const TypeInfo* m_base = nullptr;
    std::type_index m_cppType;
    std::uint32_t m_callbacks = 0;
    std::function<std::unique_ptr<Object>()> m_factory;
    std::vector<FieldInfo> m_fields;
    std::vector<MethodInfo> m_methods;
};

template <class T>
class TypeBuilder;

// T carries its own type declaration (PLATFORM_OBJECT in its body), not only its base's. Without
// one, T::StaticType() names the base, and code that makes a T by its type would make the base
// and cast it: such uses do not compile.
template <class T>
concept DeclaredObject = requires { typename T::DeclaredType; } && std::is_same_v<typename T::DeclaredType, T>;

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Declares T (idempotent); called from T::StaticType().
    template <class T, class Base>
    TypeInfo& Declare(std::string_view name);

    // Builder for fields and methods of an already declared type.
    template <DeclaredObject T>
    TypeBuilder<T> Type();

    // By full name first, then by short name (the first type registered with it).
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index cpp) const;
    std::vector<const TypeInfo*> All() const;

    template <class E>
    void Enum(std::string name, std::vector<std::pair<std::string, int>> values) {
        AddEnum(std::type_index(typeid(E)), std::move(name), std::move(values));
    }
    template <class E>
    const EnumInfo* FindEnum() const { return FindEnum(std::type_index(typeid(E))); }
    const EnumInfo* FindEnum(std::type_index cpp) const;
    const EnumInfo* FindEnum(std::string_view name) const;

private:
    TypeRegistry() = default;
    TypeInfo& Add(std::string_view name, const TypeInfo* base, std::type_index cpp);
    void AddEnum(std::type_index cpp, std::string name, std::vector<std::pair<std::string, int>> values);

    std::vector<std::unique_ptr<TypeInfo>> m_types;
    std::unordered_map<std::string, TypeInfo*> m_byName;
    std::unordered_map<std::string, TypeInfo*> m_byShortName;
    std::unordered_map<std::type_index, TypeInfo*> m_byCpp;
    std::vector<std::unique_ptr<EnumInfo>> m_enums;
    std::unordered_map<std::type_index, EnumInfo*> m_enumByCpp;
    std::unordered_map<std::string, EnumInfo*> m_enumByName;
};

namespace detail {
// Whether T (or a class between T and Root) declares its own Fn, found from the class that
// the member pointer names. A callback declared private cannot be inspected: count it as
// overridden, so it is still called.
#define PLATFORM_DETECT_OVERRIDE(Fn)                                                              \
    template <class T, class Root>                                                                \
    constexpr bool Overrides##Fn() {                                                              \
        if constexpr (requires { &T::Fn; }) {                                                     \
            return !std::is_same_v<decltype(&T::Fn), decltype(&Root::Fn)>;                        \
        } else {                                                                                  \
            return true;                                                                          \
        }                                                                                         \
    }
PLATFORM_DETECT_OVERRIDE(Start)
PLATFORM_DETECT_OVERRIDE(FixedUpdate)
PLATFORM_DETECT_OVERRIDE(Update)
PLATFORM_DETECT_OVERRIDE(LateUpdate)
#undef PLATFORM_DETECT_OVERRIDE

template <class T>
std::uint32_t CallbackMaskOf();
}  // namespace detail

template <class T, class Base>
TypeInfo& TypeRegistry::Declare(std::string_view name) {
    static_assert(std::is_base_of_v<Object, T>);
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_same_v<T, Base>) base = &Base::StaticType();
    TypeInfo& info = Add(name, base, std::type_index(typeid(T)));
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        if (!info.m_factory) info.m_factory = [] { return std::unique_ptr<Object>(new T()); };
    }
    info.m_callbacks = detail::CallbackMaskOf<T>();
    return info;
}

// Adds fields and methods to a type: Type<Car>().Field("maxSpeed", &Car::maxSpeed).Method("Stop", &Car::Stop);
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member);

    // A field read and written through a getter/setter pair (properties like `enabled`).
    template <class V>
    TypeBuilder& Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set);

    template <class R>
    TypeBuilder& Method(std::string name, R (T::*fn)());
    template <class R, class A>
    TypeBuilder& Method(std::string name, R (T::*fn)(A));

    TypeInfo& info() { return m_info; }

private:
    TypeInfo& m_info;
};

template <DeclaredObject T>
TypeBuilder<T> TypeRegistry::Type() {
    return TypeBuilder<T>(const_cast<TypeInfo&>(T::StaticType()));
}

}  // namespace platform

// Declares an engine or game type to the registry. Put it first in the class body.
// PLATFORM_OBJECT(Car, Behaviour) registers "Car"; pass the dotted name for namespaced types.
#define PLATFORM_OBJECT_NAMED(Type, BaseType, TypeNameText)                                               \
public:                                                                                                  \
    using Super [[maybe_unused]] = BaseType;                                                             \
    using DeclaredType [[maybe_unused]] = Type;                                                          \
    static const ::platform::TypeInfo& StaticType() {                                                    \
        static const ::platform::TypeInfo& info = ::platform::TypeRegistry::Instance().Declare<Type, BaseType>(TypeNameText); \
        return info;                                                                                     \
    }                                                                                                    \
    const ::platform::TypeInfo& GetType() const override { return StaticType(); }                       \
                                                                                                         \
private:

#define PLATFORM_OBJECT(Type, BaseType) PLATFORM_OBJECT_NAMED(Type, BaseType, #Type)



namespace platform::detail {
template <class T>
std::uint32_t CallbackMaskOf() {
    // Behaviour names itself as BehaviourRoot; other objects have no frame callbacks.
    if constexpr (requires { typename T::BehaviourRoot; }) {
        using Root = typename T::BehaviourRoot;
        std::uint32_t mask = 0;
        if (OverridesStart<T, Root>()) mask |= kCallbackStart;
        if (OverridesFixedUpdate<T, Root>()) mask |= kCallbackFixedUpdate;
        if (OverridesUpdate<T, Root>()) mask |= kCallbackUpdate;
        if (OverridesLateUpdate<T, Root>()) mask |= kCallbackLateUpdate;
        return mask;
    } else {
        return 0;
    }
}
}  // namespace platform::detail
