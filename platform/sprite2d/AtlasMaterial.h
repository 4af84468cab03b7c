#pragma once
// The material a collection's or font's quads draw with: the sprite shader on its atlas, made
// the first time it is asked for and kept in `slot`.

#include <string>

#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Ref.h"

namespace platform {

inline Material* AtlasMaterial(Ref<Material>& slot, Texture2D* atlas, const std::string& name) {
    if (!slot && atlas != nullptr) {
        Material* m = Material::Create(Shader::Find("Sprites/Default"));
        m->name(name);
        m->mainTexture = atlas;
        slot = m;
    }
    return slot.get();
}

}  // namespace platform
