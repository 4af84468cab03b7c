#pragma once
// Owner of the textures and sprites of a world: those made at run time and those loaded from
// the assets folder by resource path (cached, so one path gives one object). A destroyed asset
// is released at the end of the frame; Refs to it read as empty at once.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/World.h"

namespace platform {

class Sprite;
class Texture2D;

class AssetStore : public WorldSystem {
public:
    explicit AssetStore(World& world);
    static AssetStore& Current() { return World::Current().System<AssetStore>(); }

    template <class T>
    T* Adopt(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        m_owned.push_back(std::move(asset));
        return raw;
    }

    // "UI/Icon" finds assets/Resources/UI/Icon.png (or .jpg, .jpeg); nullptr when there is no
    // such file or it cannot be decoded.
    Texture2D* LoadTexture(std::string_view resourcePath);
    // The whole texture of LoadTexture as a sprite, pivot in the centre, 100 pixels per unit.
    Sprite* LoadSprite(std::string_view resourcePath);
    // Any image file by its path on disk (not cached).
    Texture2D* LoadTextureFile(const std::string& filePath);

    std::size_t liveCount() const;

private:
    void Prune();
    std::vector<std::unique_ptr<Object>> m_owned;
    std::unordered_map<std::string, Ref<Texture2D>> m_textures;
    std::unordered_map<std::string, Ref<Sprite>> m_sprites;
};

}  // namespace platform
