#pragma once
// One saved shot: its file, and its picture once decoded. Records are shared between the
// manager's list and the pages that show them; an absent record is an empty pointer.

#include <memory>
#include <string>

#include "platform/base/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Ref.h"

namespace MobileScreenshot {

class MobileScreenshotManager;
class ScreenshotData;
using ScreenshotDataPtr = std::shared_ptr<ScreenshotData>;

class ScreenshotData {
public:
    platform::Ref<platform::Texture2D> tex;
    platform::Ref<platform::Sprite> sprite;
    // Empty when the shot was not saved.
    std::string path;

    ScreenshotData() = default;
    explicit ScreenshotData(std::string filePath) : path(std::move(filePath)) {}

    // One shared record without a path, made once.
    static const ScreenshotDataPtr& Empty();
    static bool IsNullOrEmpty(const ScreenshotData* data) { return data == nullptr || data->path.empty(); }
    static bool IsNullOrEmpty(const ScreenshotDataPtr& data) { return IsNullOrEmpty(data.get()); }
    // Two records are the same shot when their paths are; two absent records are equal.
    static bool Same(const ScreenshotData* a, const ScreenshotData* b);
    friend bool operator==(const ScreenshotData& a, const ScreenshotData& b) { return a.path == b.path; }

    // The file's name without its folder.
    std::string shotFileName() const;

    // The picture as a sprite, decoding the file on first use; nullptr when there is no file.
    platform::Sprite* Load(const MobileScreenshotManager* manager);
    // A new texture decoded from the file; nullptr when it cannot be read or decoded.
    static platform::Texture2D* LoadTextureByIO(const std::string& path, const platform::Vector2& size);
    // Frees the decoded picture; the next Load decodes the file again.
    void Dispose();
};

}  // namespace MobileScreenshot
