/*
 * Decodes a saved picture the first time it is wanted, keeps its texture and sprite in the record,
 * and frees both on Dispose so that a later Load starts from the file again.
 */
#include "screenshot/ScreenshotData.h"

#include "platform/base/Files.h"
#include "screenshot/MobileScreenshotManager.h"

using namespace platform;

namespace MobileScreenshot {

const ScreenshotDataPtr& ScreenshotData::Empty() {
    // Shared by all callers, so it must not be given a path or a picture.
    static const ScreenshotDataPtr empty = std::make_shared<ScreenshotData>();
    return empty;
}

bool ScreenshotData::Same(const ScreenshotData* a, const ScreenshotData* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return *a == *b;
}

std::string ScreenshotData::shotFileName() const {
    const std::string separator = MobileScreenshotManager::FolderSeparatedStr(path);
    const std::size_t at = path.rfind(separator);
    return at == std::string::npos ? path : path.substr(at + 1);
}

Sprite* ScreenshotData::Load(const MobileScreenshotManager* manager) {
    // A kept sprite counts only while it shows this record's texture; it is returned even if the
    // file has gone since.
    if (Sprite* s = sprite.get(); s != nullptr && s->texture() == tex.get()) return s;
    if (path.empty() || !Files::FileExists(path)) return nullptr;
    if (!tex) tex = LoadTextureByIO(path, manager != nullptr ? manager->screenshotTargetSize : Vector2(1920, 1080));
    Texture2D* t = tex.get();
    if (t == nullptr) return sprite.get();
    sprite = Sprite::Create(t, Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())), Vector2(0.5f, 0.5f));
    return sprite.get();
}

Texture2D* ScreenshotData::LoadTextureByIO(const std::string& path, const Vector2& size) {
    const auto bytes = Files::ReadAllBytes(path);
    if (!bytes) return nullptr;
    Texture2D* t = Texture2D::Create(static_cast<int>(size.x), static_cast<int>(size.y), TextureFormat::RGB24, false);
    if (!t->LoadImage(*bytes)) {
        // The texture has no owner yet, so a failed decode has to destroy it here.
        Object::Destroy(t);
        return nullptr;
    }
    return t;
}

void ScreenshotData::Dispose() {
    // The sprite goes first because it draws from the texture.
    if (Sprite* s = sprite.get()) Object::Destroy(s);
    if (Texture2D* t = tex.get()) Object::Destroy(t);
    sprite.Reset();
    tex.Reset();
}

}  // namespace MobileScreenshot
