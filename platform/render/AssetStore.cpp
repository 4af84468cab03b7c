/*
 * Loads images from disk, turns them into textures and sprites, and keeps the adopted objects
 * alive until they are destroyed. LoadSprite builds on LoadTexture, which builds on
 * LoadTextureFile, and the two resource loaders look in their caches first. Ownership sits in
 * m_owned alone; the caches hold Refs, which go empty when the object is destroyed.
 */
#include "platform/render/AssetStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/Application.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Assets.h"

namespace platform {

namespace {
// Fails only if the file won't open; an empty file gives true and no bytes.
bool ReadFile(const std::filesystem::path& p, std::vector<std::uint8_t>& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
}  // namespace

AssetStore::AssetStore(World& world) {
    // The hook captures a bare this, so the store must outlive its use.
    world.AddHook(FramePhase::EndOfFrame, [this] { Prune(); }, 1000);
}

void AssetStore::Prune() {
    std::erase_if(m_owned, [](const std::unique_ptr<Object>& o) { return o->IsDestroyed(); });
}

// Skips objects destroyed this frame that Prune has yet to release.
std::size_t AssetStore::liveCount() const {
    return static_cast<std::size_t>(std::count_if(m_owned.begin(), m_owned.end(), [](auto& o) { return !o->IsDestroyed(); }));
}

Texture2D* AssetStore::LoadTextureFile(const std::string& filePath) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(filePath, bytes)) return nullptr;
    auto tex = std::make_unique<Texture2D>(2, 2);
    // On failure the unique_ptr frees the texture, so nothing half-loaded is adopted.
    if (!tex->LoadImage(bytes)) return nullptr;
    tex->name(std::filesystem::path(filePath).stem().string());
    return Adopt(std::move(tex));
}

Texture2D* AssetStore::LoadTexture(std::string_view resourcePath) {
    std::string key(resourcePath);
    // An entry can outlive its texture, hence the second test; an empty Ref leads to a reload that
    // overwrites it. Failures aren't stored, so a missing path searches the disk again on each
    // call.
    if (auto it = m_textures.find(key); it != m_textures.end() && it->second) return it->second.get();
    const std::string base = Assets::FilePath("Resources/" + key);
    if (base.empty()) return nullptr;  // outside the assets folder: refused
    for (const char* ext : {".png", ".jpg", ".jpeg"}) {
        const std::string p = base + ext;
        if (!std::filesystem::exists(p)) continue;
        // A file that exists but won't decode doesn't end the search: the next extension is tried.
        if (Texture2D* t = LoadTextureFile(p)) {
            m_textures[key] = t;
            return t;
        }
    }
    return nullptr;
}

Sprite* AssetStore::LoadSprite(std::string_view resourcePath) {
    std::string key(resourcePath);
    if (auto it = m_sprites.find(key); it != m_sprites.end() && it->second) return it->second.get();
    Texture2D* tex = LoadTexture(resourcePath);
    if (tex == nullptr) return nullptr;
    Sprite* s = Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                               Vector2(0.5f, 0.5f));
    if (s != nullptr) m_sprites[key] = s;
    return s;
}

}  // namespace platform
