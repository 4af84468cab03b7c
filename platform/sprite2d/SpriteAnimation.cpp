/*
 * Builds and looks up libraries of animation clips. Clips come either from code through Create or
 * from a JSON file through LoadFile; both routes pass through CheckClips, which validates them and
 * fills in sprite ids, and then through Make, which wraps them in an object that an asset store
 * adopts. A single bad clip makes the whole library fail with nullptr. The animator relies on the
 * checks made here, since it divides by the frame rate and takes remainders by the frame count.
 */
#include "platform/sprite2d/SpriteAnimation.h"

#include <memory>
#include <unordered_map>

#include "platform/base/Files.h"
#include "platform/render/AssetStore.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/DataFileReader.h"

namespace platform {

namespace {
constexpr const char* kKind = "Sprite animation";

// Names unique, rates positive, frames present and found in their collections.
bool CheckClips(DataFileReader& in, std::vector<SpriteAnimationClip>& clips) {
    // Maps each name to the index where it first appeared, so the error can point at the earlier
    // clip. With Dot, Run, Dot, the insertion at index 2 fails and it->second is 0, so the message
    // names clips[0].
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        SpriteAnimationClip& c = clips[i];
        const std::string at = DataFileReader::At("clips", i);
        if (c.name.empty()) return in.Fail(DataFileReader::At(at, "name"), "a clip needs a name");
        if (auto [it, fresh] = seen.emplace(c.name, i); !fresh)
            return in.Fail(DataFileReader::At(at, "name"), "\"" + c.name + "\" is also the name of clips[" + std::to_string(it->second) + "]");
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // rates.
        if (!(c.fps > 0.0f)) return in.Fail(DataFileReader::At(at, "fps"), "the frame rate must be above 0");
        // An empty clip would make the looping animator compute step % 0.
        if (c.frames.empty()) return in.Fail(DataFileReader::At(at, "frames"), "a clip needs at least one frame");
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SpriteAnimationFrame& frame = c.frames[f];
            SpriteCollection* col = frame.collection.get();
            // Without a collection the id stays -1; the animator then passes the name to the
            // sprite being animated, which searches its own collection.
            if (col == nullptr) continue;
            // Resolved in place, which is why the clips arrive by non-const reference and why this
            // must run before Make moves them.
            frame.spriteId = col->GetSpriteIdByName(frame.spriteName);
            if (frame.spriteId < 0)
                return in.Fail(DataFileReader::At(DataFileReader::At(at, "frames"), f),
                               "the sprite \"" + frame.spriteName + "\" is not in the collection \"" + col->name() + "\"");
        }
    }
    return true;
}
}  // namespace

const SpriteAnimationClip* SpriteAnimation::GetClipByName(std::string_view name) const { return GetClipById(GetClipIdByName(name)); }

// A linear search by exact, case-sensitive name; the result is an index into m_clips, and -1 makes
// GetClipById return nullptr.
int SpriteAnimation::GetClipIdByName(std::string_view name) const {
    for (std::size_t i = 0; i < m_clips.size(); ++i)
        if (m_clips[i].name == name) return static_cast<int>(i);
    return -1;
}

const SpriteAnimationClip* SpriteAnimation::GetClipById(int id) const {
    return id >= 0 && id < static_cast<int>(m_clips.size()) ? &m_clips[static_cast<std::size_t>(id)] : nullptr;
}

// Does no checking of its own, so callers run CheckClips first.
std::unique_ptr<SpriteAnimation> SpriteAnimation::Make(std::string name, std::vector<SpriteAnimationClip> clips) {
    auto a = std::make_unique<SpriteAnimation>();
    a->name(std::move(name));
    a->m_clips = std::move(clips);
    return a;
}

SpriteAnimation* SpriteAnimation::Create(std::vector<SpriteAnimationClip> clips, std::string_view label) {
    DataFileReader in(kKind, label);
    if (!CheckClips(in, clips)) return nullptr;
    // Ownership passes to the current store; the caller gets a plain pointer and must not delete
    // it.
    return AssetStore::Current().Adopt(Make(std::string(label), std::move(clips)));
}

Object* SpriteAnimation::LoadFile(const std::string& filePath, const std::string& assetPath) {
    DataFileReader in(kKind, assetPath);
    if (!in.Open(filePath)) return nullptr;
    const DataFileReader::Json* list = nullptr;
    // The final argument marks a required key. Optional ones pass false and keep the value set
    // beforehand, such as "Loop" for wrap below.
    if (!in.Array(in.root(), "clips", "", list, true)) return nullptr;
    std::vector<SpriteAnimationClip> clips;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        const std::string at = DataFileReader::At("clips", i);
        SpriteAnimationClip clip;
        std::string wrap = "Loop";
        std::string collectionPath;
        const DataFileReader::Json* frames = nullptr;
        if (!in.ObjectAt(e, at) || !in.String(e, "name", at, clip.name, true) || !in.Float(e, "fps", at, clip.fps, true) ||
            !in.String(e, "wrapMode", at, wrap, false) || !in.String(e, "collection", at, collectionPath, false) ||
            !in.Array(e, "frames", at, frames, true))
            return nullptr;
        if (wrap == "Loop")
            clip.wrapMode = SpriteWrapMode::Loop;
        else if (wrap == "Once")
            clip.wrapMode = SpriteWrapMode::Once;
        else
            return in.Reject(DataFileReader::At(at, "wrapMode"), "\"" + wrap + "\" is neither Loop nor Once");
        SpriteCollection* collection = nullptr;
        if (!collectionPath.empty()) {
            // The cast also yields nullptr when the path leads to an asset of another type. The
            // collection is chosen per clip, so one library can draw on several.
            collection = dynamic_cast<SpriteCollection*>(Assets::Load(collectionPath));
            if (collection == nullptr)
                return in.Reject(DataFileReader::At(at, "collection"), "the sprite collection \"" + collectionPath + "\" cannot be loaded");
        }
        for (std::size_t f = 0; f < frames->size(); ++f) {
            const auto& name = (*frames)[f];
            // The type is tested before get, which would otherwise throw on a number or an object.
            if (!name.is_string()) return in.Reject(DataFileReader::At(DataFileReader::At(at, "frames"), f), "a sprite name is expected");
            SpriteAnimationFrame frame;
            frame.collection = collection;
            frame.spriteName = name.get<std::string>();
            clip.frames.push_back(std::move(frame));
        }
        clips.push_back(std::move(clip));
    }
    // Runs after parsing is complete, so a syntax or type error anywhere is reported ahead of a
    // duplicate name or an unknown sprite.
    if (!CheckClips(in, clips)) return nullptr;
    return Assets::Adopt(Make(Files::FileNameWithoutExtension(assetPath), std::move(clips)));
}

SpriteAnimation* SpriteAnimation::Load(std::string_view assetPath) {
    // The extension is supplied here, so callers pass the path without it.
    return dynamic_cast<SpriteAnimation*>(DataFileReader::LoadReported(kKind, assetPath, ".spriteanim"));
}

}  // namespace platform
