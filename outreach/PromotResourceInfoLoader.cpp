/*
 * Takes the downloaded bytes of one promotion resource, accepts them only when their MD5 matches
 * the record, and turns them on demand into a sprite and a cached file path. SetData decides the
 * state; GetSprite and GetFilePath build a result only in the Success state and then keep it,
 * until ResetInfo drops everything for a new record. The static helpers find loaders by resource
 * id, and GetLoaders groups them by resource type.
 */
#include "outreach/PromotResourceInfoLoader.h"

#include <exception>

#include "outreach/PromotCache.h"
#include "outreach/PromotDebug.h"
#include "platform/net/Digest.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace Outreach {

std::string NameOf(PromotResourceInfoLoaderState state) {
    switch (state) {
        case PromotResourceInfoLoaderState::None: return "None";
        case PromotResourceInfoLoaderState::InRequesting: return "InRequesting";
        case PromotResourceInfoLoaderState::Success: return "Success";
        case PromotResourceInfoLoaderState::Failed: return "Failed";
        case PromotResourceInfoLoaderState::DelayInRequesting: return "DelayInRequesting";
    }
    return std::to_string(static_cast<int>(state));
}

// The sprite and the path are kept once made, so both must go with the old record, or the getters
// would still hand out the previous resource's picture and file.
void PromotResourceInfoLoader::ResetInfo(PromotResourceRef info) {
    data.clear();
    _sprite.Reset();
    _filePath.clear();
    resourceInfo = std::move(info);
    state = PromotResourceInfoLoaderState::None;
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    if (!resourceInfo) return "";
    const std::string name = resourceInfo->GetCacheFileName();
    return name.empty() ? "" : PromotCache::CheckCachesDirFileExitPath(name);
}

bool PromotResourceInfoLoader::CheckMd5(const std::vector<std::uint8_t>& bs, const std::string& fileMd5Value) {
    auto digest = Digest::MD5(bs);
    const std::string computed = digest ? Digest::Hex(*digest) : std::string();
    // The texts must be equal to the letter, including upper and lower case. When no digest could
    // be made, the computed text is empty and matches no real MD5.
    if (computed == fileMd5Value) return true;
    PromotDebug::LogError("FileMD5:" + fileMd5Value + ", current md5 " + computed);
    return false;
}

void PromotResourceInfoLoader::SetData(std::vector<std::uint8_t> array, const std::string&) {
    // The order of the tests matters: CheckMd5 runs only with bytes, a record and an expected MD5
    // at hand, so a record without an MD5 is refused.
    if (!array.empty() && resourceInfo && !resourceInfo->md5.empty() && CheckMd5(array, resourceInfo->md5)) {
        data = std::move(array);
        const std::string name = resourceInfo->GetCacheFileName();
        _filePath = name.empty() ? "" : PromotCache::SaveFileToCachesDir(name, data, false);
        state = PromotResourceInfoLoaderState::Success;
        return;
    }
    PromotDebug::LogError("Error Data File MD5" + (resourceInfo ? resourceInfo->ToString() : std::string("Null Resource Info")));
    data.clear();
    state = PromotResourceInfoLoaderState::Failed;
}

Sprite* PromotResourceInfoLoader::GetSprite() {
    if (!_sprite && state == PromotResourceInfoLoaderState::Success) {
        if (data.empty()) {
            PromotDebug::LogError("Data Load Error with empty");
        } else {
            Texture2D* texture = Texture2D::Create(512, 512, TextureFormat::RGB24, false);
            if (texture == nullptr || !texture->LoadImage(data)) {
                PromotDebug::LogError((resourceInfo ? resourceInfo->url : std::string()) + "except :not a picture");
                if (texture != nullptr) Object::Destroy(texture);
                data.clear();
                state = PromotResourceInfoLoaderState::Failed;
                return nullptr;
            }
            // The rectangle takes the texture's size after LoadImage, not the 512 by 512 it was
            // created with. A failed load has already set the state to Failed, so later calls
            // return null without decoding again.
            _sprite = Sprite::Create(texture, Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                                     Vector2(0.5f, 0.5f));
        }
    }
    return _sprite.get();
}

const std::string& PromotResourceInfoLoader::GetFilePath() {
    // SetData normally fills the path. This lookup covers a save that returned an empty path.
    if (_filePath.empty() && state == PromotResourceInfoLoaderState::Success) {
        if (data.empty())
            PromotDebug::LogError("Data Load Error with empty");
        else
            _filePath = GetCachesDirFilePath();
    }
    return _filePath;
}

std::string PromotResourceInfoLoader::ToString() const {
    return "(" + (resourceInfo ? resourceInfo->resource_id : std::string("Null Resource Info")) + "," + NameOf(state) + ")";
}

int PromotResourceInfoLoader::IndexOf(const PromotLoaderList& list, const PromotResponseBodyResourceInfo* info) {
    if (info == nullptr) return -1;
    // The first entry with an equal id wins, even if it is another object; null entries and
    // loaders without a record are skipped.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->resourceInfo && list[i]->resourceInfo->resource_id == info->resource_id) return static_cast<int>(i);
    return -1;
}

int PromotResourceInfoLoader::IndexOf(const PromotLoaderList& list, const PromotLoaderRef& loader) {
    return loader ? IndexOf(list, loader->resourceInfo.get()) : -1;
}

void PromotResourceInfoLoader::AddWithCheck(PromotLoaderList& list, const PromotLoaderRef& loader) {
    if (!Contains(list, loader)) list.push_back(loader);
}

bool PromotResourceInfoLoader::RemoveWithCheck(PromotLoaderList& list, const PromotLoaderRef& loader) {
    const int at = IndexOf(list, loader);
    if (at < 0) return false;
    list.erase(list.begin() + at);
    return true;
}

// The reference points into `list`. A later call that appends a bucket can move the buckets, so
// don't hold the reference across such a call.
PromotLoaderList& PromotResourceInfoLoaderArray::GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list, PromotResourceType type) {
    for (auto& bucket : list)
        if (bucket.resourceType == type) return bucket.loaders;
    list.emplace_back(type);
    return list.back().loaders;
}

}  // namespace Outreach
