#pragma once
// A library of sprite animation clips: each clip a name, a frame rate, whether it loops or plays
// once, and its frames (sprites by name). A data file (.spriteanim) beside the art:
//   {"clips": [{"name": "Dot", "fps": 4, "wrapMode": "Loop",
//               "collection": "Sprites/Common/Common", "frames": ["DotDark", "DotLight"]}]}
// `collection` (an asset path) is optional: without it the frames are looked up in the
// collection of the sprite being animated, when the clip plays. A file that is missing or
// malformed (a frame not in the collection included) is reported with the place of the fault
// and yields no library at all. Scenes refer to a library with its extension
// ({"asset": "Sprites/Common/Common.spriteanim"}), as it may share its name with a collection.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/sprite2d/SpriteCollection.h"

namespace platform {

enum class SpriteWrapMode { Loop = 0, Once = 1 };

struct SpriteAnimationFrame {
    Ref<SpriteCollection> collection;  // empty: the animated sprite's own
    std::string spriteName;
    int spriteId = -1;                 // resolved when the collection is known
};

struct SpriteAnimationClip {
    std::string name;
    float fps = 30.0f;
    SpriteWrapMode wrapMode = SpriteWrapMode::Loop;
    std::vector<SpriteAnimationFrame> frames;

    int frameCount() const { return static_cast<int>(frames.size()); }
    // Seconds of one pass over the frames.
    float duration() const { return fps > 0.0f ? static_cast<float>(frames.size()) / fps : 0.0f; }
};

class SpriteAnimation : public Object {
    PLATFORM_OBJECT(SpriteAnimation, Object)
public:
    const std::vector<SpriteAnimationClip>& clips() const { return m_clips; }
    // nullptr when there is no clip of that name.
    const SpriteAnimationClip* GetClipByName(std::string_view name) const;
    int GetClipIdByName(std::string_view name) const;
    const SpriteAnimationClip* GetClipById(int id) const;

    // A library made in code (tests): the same checks as the file loader; nullptr (and one
    // error naming `label`) when a clip does not hold up.
    static SpriteAnimation* Create(std::vector<SpriteAnimationClip> clips, std::string_view label = "code");
    static Object* LoadFile(const std::string& filePath, const std::string& assetPath);
    // The one at an asset path ("Sprites/Common/Common");
    // an error naming the path when there is none (or it is malformed).
    static SpriteAnimation* Load(std::string_view assetPath);

private:
    static std::unique_ptr<SpriteAnimation> Make(std::string name, std::vector<SpriteAnimationClip> clips);
    std::vector<SpriteAnimationClip> m_clips;
};

}  // namespace platform
