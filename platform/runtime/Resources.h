#pragma once
// Templates and data assets by resource path: "Level/Level7" is the file
// assets/Resources/Level/Level7.json (see Assets for the forms and the lifetime).
//
//     GameObject* level = Instantiate(Resources::Load<GameObject>("Level/Level" + std::to_string(n)));
//     auto* table = Resources::Load<WidgetDatabase>("WidgetDatabase");
//
// Load<T> for a component type answers that component of the template's root object.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/Assets.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace platform {

class Resources {
public:
    // Nothing (and no log line) when there is no such resource, as callers test for that.
    static Object* Load(std::string_view path) { return Assets::Load(AssetPath(path)); }

    template <class T>
    static T* Load(std::string_view path) {
        Object* o = Load(path);
        if constexpr (std::is_base_of_v<Component, T>) {
            auto* go = dynamic_cast<GameObject*>(o);
            return go != nullptr ? go->GetComponent<T>() : dynamic_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }

    // Templates and data assets made in code, under a resource path.
    static void RegisterTemplate(std::string_view path, Assets::TemplateBuilder build) {
        Assets::RegisterTemplate(AssetPath(path), std::move(build));
    }
    static void RegisterAsset(std::string_view path, Assets::AssetFactory make) { Assets::RegisterAsset(AssetPath(path), std::move(make)); }
    static void Unregister(std::string_view path) { Assets::Unregister(AssetPath(path)); }

    // "Level/Level7" -> "Resources/Level/Level7".
    static std::string AssetPath(std::string_view path) { return "Resources/" + Assets::Normalize(path); }
};

}  // namespace platform
