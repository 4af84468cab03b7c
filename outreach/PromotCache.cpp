/*
 * Keeps downloaded pictures and videos in one folder and trims it by age. CachesDir picks the
 * folder on first use and remembers it, and the methods that read, write or trim go through it.
 * File names pass IsPlainFileName before they are joined to the folder, and a refused name comes
 * back as an empty path. Failures are logged and returned as "" or false.
 */
#include "outreach/PromotCache.h"

#include <algorithm>
#include <chrono>

#include "outreach/PromotDebug.h"
#include "platform/base/Application.h"
#include "platform/base/Files.h"

using namespace platform;

namespace Outreach {

namespace {

// Any ".." is refused wherever it stands, so "a..b.png" fails as well as "../b.png".
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from turning negative where char is
    // signed and being refused as control characters.
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

// Yields "" when there is no slash, and also for a path whose only slash is the first character.
std::string ParentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

void PromotCache::ResetStatics() {
    _SelfCacheDir.clear();
    _CachesDir.clear();
}

// An empty _CachesDir means not chosen yet. The result ends in a slash, which GetCacheFullPath
// relies on when it simply appends the name.
const std::string& PromotCache::CachesDir() {
    if (!_CachesDir.empty()) return _CachesDir;
    std::string temp = Application::temporaryCachePath();
    while (temp.size() > 1 && temp.back() == '/') temp.pop_back();
    const RuntimePlatform platform = Application::platform();
    if (Application::isEditor()) {
        _SelfCacheDir = temp;
        // Two levels up: "/a/b/c" gives "/a/cachePromot/".
        _CachesDir = ParentOf(ParentOf(temp)) + "/cachePromot/";
    } else if (platform == RuntimePlatform::IPhonePlayer) {
        _SelfCacheDir = _CachesDir = temp + "/";
    } else if (platform == RuntimePlatform::Android) {
        _SelfCacheDir = temp + "/";
        // Cuts the path at the first "Android": "/storage/emulated/0/Android/data/x/cache/" gives
        // "/storage/emulated/0/cachePromot/". Without that word the game's own folder is used.
        const auto android = _SelfCacheDir.find("Android");
        _CachesDir = android != std::string::npos ? _SelfCacheDir.substr(0, android) + "cachePromot/" : _SelfCacheDir;
    } else {
        // A folder of its own beside the packaged files, so that trimming never meets them.
        _SelfCacheDir = _CachesDir = Application::streamingAssetsPath() + "/cachePromot/";
    }
    const bool usable = Files::CreateDirectory(_CachesDir) && Files::DirectoryExists(_CachesDir);
    if (!usable) {
        PromotDebug::LogError("PromotCache --> Common CacheFolder:" + _CachesDir + " Access Denied! --> Use Self Cache Folder:" + _SelfCacheDir);
        _CachesDir = _SelfCacheDir;
        // In the editor _SelfCacheDir is stored without a closing slash, so it is added here.
        if (_CachesDir.back() != '/') _CachesDir += "/";
        Files::CreateDirectory(_CachesDir);
    }
    PromotDebug::PrintMessage("PromotCache.CachesDir:" + _CachesDir);
    return _CachesDir;
}

// Empty until CachesDir has run, because that call sets both folders.
std::string PromotCache::SelfCacheDir() { return _CachesDir.empty() ? std::string() : _SelfCacheDir; }

std::string PromotCache::GetCacheFullPath(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) return "";
    return CachesDir() + fileName;
}

std::string PromotCache::SaveFileToCachesDir(const std::string& fileName, std::span<const std::uint8_t> data, bool overrideFile) {
    const std::string full = GetCacheFullPath(fileName);
    if (full.empty()) {
        PromotDebug::LogError("SaveFileToCachesDir " + fileName + " ExceptionType ArgumentException --> Error:not a plain file name");
        return "";
    }
    // A file that is kept still counts as success, and its path is returned without writing.
    if (overrideFile || !Files::Exists(full)) {
        if (!Files::WriteAllBytes(full, data)) {
            PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :" + full + "-> bytes:" + std::to_string(data.size()) +
                                  " ExceptionType IOException --> Error:" + Files::LastError());
            return "";
        }
    }
    return full;
}

bool PromotCache::CheckCachesDirFileExit(const std::string& fileName) {
    std::string ignored;
    return CheckCachesDirFileExit(fileName, ignored);
}

bool PromotCache::CheckCachesDirFileExit(const std::string& fileName, std::string& result) {
    // Cleared first, so a caller reusing the string never sees an old path after a false result.
    result.clear();
    const std::string full = GetCacheFullPath(fileName);
    if (full.empty()) {
        PromotDebug::LogError("CheckCachesDirFileExit Error:not a plain file name: " + fileName);
        return false;
    }
    if (!Files::FileExists(full)) return false;
    result = full;
    return true;
}

std::string PromotCache::CheckCachesDirFileExitPath(const std::string& fileName) {
    std::string path;
    CheckCachesDirFileExit(fileName, path);
    return path;
}

// Videos and other files are limited separately, so many pictures cannot push out videos.
void PromotCache::ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    const std::string& folder = CachesDir();
    std::vector<std::string> videos, images;
    for (const std::string& file : Files::ListFiles(folder)) {
        // Strips the folder to leave the bare name; min keeps substr from throwing on a path
        // shorter than the folder.
        const std::string name = file.substr(std::min(file.size(), folder.size()));
        // Only files named as the cache names them (a type number, "_", ...) are the cache's to trim.
        if (name.size() < 2 || name[0] < '0' || name[0] > '9' || name[1] != '_') continue;
        (name.rfind("4_", 0) == 0 ? videos : images).push_back(file);
    }
    PromotDebug::PrintMessage("Video Count:" + std::to_string(videos.size()) + " maxVideoCount:" + std::to_string(maxVideoCount));
    ClampFileCount(videos, maxVideoCount);
    PromotDebug::PrintMessage("Image Count:" + std::to_string(images.size()) + " maxImageCount:" + std::to_string(maxImageCount));
    ClampFileCount(images, maxImageCount);
}

void PromotCache::ClampFileCount(std::vector<std::string>& fileInfos, int maxCount) {
    // Zero or a negative limit means no trimming, not an empty cache.
    if (maxCount <= 0 || static_cast<std::size_t>(maxCount) >= fileInfos.size()) return;
    // The fallback gives the sort a value even when a file's time cannot be read.
    auto writeTime = [](const std::string& path) { return Files::LastWriteTime(path).value_or(Files::TimePoint{}); };
    std::stable_sort(fileInfos.begin(), fileInfos.end(), [&](const auto& a, const auto& b) { return writeTime(a) > writeTime(b); });
    // Newest files come first, so deletion runs from the back. With 5 files and a limit of 3,
    // indexes 4 and 3 go.
    for (std::size_t i = fileInfos.size(); i-- > static_cast<std::size_t>(maxCount);) {
        const auto time = Files::LastWriteTime(fileInfos[i]);
        std::string when;
        if (time) when = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(time->time_since_epoch()).count());
        PromotDebug::PrintMessage("Delete Cache File" + Files::FileName(fileInfos[i]) + " -> " + when);
        Files::DeleteFile(fileInfos[i]);
    }
    fileInfos.resize(static_cast<std::size_t>(maxCount));
}

}  // namespace Outreach
