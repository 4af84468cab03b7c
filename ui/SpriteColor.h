#pragma once
// The colour of a sprite renderer, for show/hide tweens that colour sprites instead of interface
// graphics. Sprite renderers belong to the drawing layer; each kind the tweens may colour is
// registered here with how its colour is read and written, so the tweens need no link to it.
//
//     SpriteColor::Register<SpriteRenderer>();   // at start-up, with the interface types

#include <concepts>
#include <functional>

#include "platform/base/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/TypeRegistry.h"

class SpriteColor {
public:
    using Getter = std::function<platform::Color(const platform::Component&)>;
    using Setter = std::function<void(platform::Component&, const platform::Color&)>;

    static void Register(const platform::TypeInfo& type, Getter get, Setter set);

    template <class T>
        requires requires(T& t, const platform::Color& c) {
            { t.color() } -> std::convertible_to<platform::Color>;
            t.color(c);
        }
    static void Register() {
        Register(
            T::StaticType(), [](const platform::Component& c) { return platform::Color(static_cast<const T&>(c).color()); },
            [](platform::Component& c, const platform::Color& v) { static_cast<T&>(c).color(v); });
    }

    // The first component of a registered kind on the object, or nullptr.
    static platform::Component* Find(const platform::GameObject* go);
    // White for a component of no registered kind.
    static platform::Color Get(const platform::Component& sprite);
    static void Set(platform::Component& sprite, const platform::Color& color);
};
