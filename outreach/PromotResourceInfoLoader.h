#pragma once
// The download of one promotion resource: its state, the accepted bytes (only bytes whose MD5
// matches the service's record are accepted), the picture made from them and the cached file.
// A loader is shared by the manager's buckets, its queue lists and the game views; two loaders
// with the same resource id count as the same loader.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "outreach/PromotResponseRecords.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Ref.h"

namespace Outreach {

enum class PromotResourceInfoLoaderState { None = 0, InRequesting = 1, Success = 2, Failed = 3, DelayInRequesting = 4 };
std::string NameOf(PromotResourceInfoLoaderState state);

class PromotResourceInfoLoader;
using PromotLoaderRef = std::shared_ptr<PromotResourceInfoLoader>;
using PromotLoaderList = std::vector<PromotLoaderRef>;

class PromotResourceInfoLoader {
public:
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;
    PromotResourceRef resourceInfo;
    std::vector<std::uint8_t> data;
    platform::Ref<platform::Sprite> _sprite;
    std::string _filePath;

    explicit PromotResourceInfoLoader(PromotResourceRef info) : resourceInfo(std::move(info)) {}
    void ResetInfo(PromotResourceRef info);

    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting || state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
    std::string GetCachesDirFilePath() const;
    void SetData(std::vector<std::uint8_t> array, const std::string& cacheFile = "");
    static bool CheckMd5(const std::vector<std::uint8_t>& bs, const std::string& fileMd5Value);
    platform::Sprite* GetSprite();
    const std::string& GetFilePath();
    std::string ToString() const;

    static int IndexOf(const PromotLoaderList& list, const PromotLoaderRef& loader);
    static int IndexOf(const PromotLoaderList& list, const PromotResponseBodyResourceInfo* resourceInfo);
    static bool Contains(const PromotLoaderList& list, const PromotLoaderRef& loader) { return IndexOf(list, loader) >= 0; }
    static void AddWithCheck(PromotLoaderList& list, const PromotLoaderRef& loader);
    static bool RemoveWithCheck(PromotLoaderList& list, const PromotLoaderRef& loader);
};

// The loaders of one resource type.
struct PromotResourceInfoLoaderArray {
    PromotResourceType resourceType = PromotResourceType::Icon;
    PromotLoaderList loaders;
    explicit PromotResourceInfoLoaderArray(PromotResourceType type) : resourceType(type) {}
    // The loaders of the first bucket of that type; a new bucket is appended when there is none.
    static PromotLoaderList& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& list, PromotResourceType resourceType);
};

}  // namespace Outreach
