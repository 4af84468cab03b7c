#pragma once
// The older parameter-object tween engine: tween named properties of an object to (or from)
// the values of a Params object.
//
// A rotation property given Euler angles turns to them each axis the short way, or by them
// (relative) exactly as written; given a quaternion it takes the shorter arc.
//
// Properties are found by name, first among those registered here (the transform's position,
// localPosition, localScale, eulerAngles, localEulerAngles, rotation and localRotation come
// built in; other types add theirs with RegisterProperty), then among the serialised fields
// and properties of the target's registered type, so any float, vector or colour field of a
// component can be tweened by its name. An unknown name, or a value of the wrong kind, is
// logged and left out; a tween with nothing left to do is not made.
//
// The target is the tween's target: Kill(target) stops it, destroying it stops it silently.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/tween/ClassicParams.h"
#include "platform/tween/TweenHandle.h"

namespace platform::classic {

// How one named property of a type is read and written. Rotations also offer their Euler
// angles, so that tweening through angles keeps the angles last written.
struct PropertyAccess {
    enum class Kind { Float, Vector2, Vector3, Vector4, Color, Quaternion };
    Kind kind = Kind::Float;
    std::function<Params::Value(Object&)> get;
    std::function<void(Object&, const Params::Value&)> set;
    std::function<Vector3(Object&)> getEuler;
    std::function<void(Object&, const Vector3&)> setEuler;
};

class Tweens {
public:
    static tween::Tween To(Object* target, float duration, const Params& params);
    // The target jumps to the given values now and tweens back to where it was.
    static tween::Tween From(Object* target, float duration, const Params& params);

    // Every tween of the target (or of the id, or all), not completed.
    static int Kill(const Object* target);
    static int Kill(const tween::TweenId& id);
    static int KillAll();
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);

    // A tweenable property of T (and of types derived from it) under `name`.
    template <class T, class V>
    static void RegisterProperty(const std::string& name, std::function<V(const T&)> get,
                                 std::function<void(T&, V)> set) {
        PropertyAccess a;
        a.kind = KindOf<V>();
        a.get = [get](Object& o) { return Params::Value(get(static_cast<const T&>(o))); };
        a.set = [set](Object& o, const Params::Value& v) { set(static_cast<T&>(o), std::get<V>(v)); };
        AddProperty(T::StaticType(), name, std::move(a));
    }
    static void AddProperty(const TypeInfo& type, const std::string& name, PropertyAccess access);
    static const PropertyAccess* FindProperty(const TypeInfo& type, std::string_view name);

private:
    template <class V>
    static constexpr PropertyAccess::Kind KindOf() {
        using K = PropertyAccess::Kind;
        if constexpr (std::is_same_v<V, float>) return K::Float;
        else if constexpr (std::is_same_v<V, Vector2>) return K::Vector2;
        else if constexpr (std::is_same_v<V, Vector3>) return K::Vector3;
        else if constexpr (std::is_same_v<V, Vector4>) return K::Vector4;
        else if constexpr (std::is_same_v<V, Color>) return K::Color;
        else return K::Quaternion;
    }
    static tween::Tween Make(Object* target, float duration, const Params& params, bool from);
};

}  // namespace platform::classic
