#pragma once
// The promotion cache: one folder of downloaded pictures and videos. On Android it is a folder
// at the root of shared storage that every game of the makers uses, so what one game downloaded
// the next reads from the disk; where that folder cannot be used, and on other platforms, the
// game's own folder. The folder is chosen once per process.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Outreach {

class PromotCache {
public:
    inline static const std::string filePathHead = "file:///";

    static const std::string& CachesDir();
    static std::string SelfCacheDir();
    // "" for a name that is not a plain file name (it could reach outside the folder).
    static std::string GetCacheFullPath(const std::string& fileName);

    // Writes the bytes unless the file exists and `overrideFile` is false; the full path, or ""
    // on failure.
    static std::string SaveFileToCachesDir(const std::string& fileName, std::span<const std::uint8_t> data, bool overrideFile);
    static bool CheckCachesDirFileExit(const std::string& fileName);
    static bool CheckCachesDirFileExit(const std::string& fileName, std::string& result);
    static std::string CheckCachesDirFileExitPath(const std::string& fileName);

    // Keeps the newest `maxVideoCount` videos and `maxImageCount` other files.
    static void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
    static void ClampFileCount(std::vector<std::string>& fileInfos, int maxCount);

    static void ResetStatics();

private:
    inline static std::string _SelfCacheDir;
    inline static std::string _CachesDir;
};

}  // namespace Outreach
