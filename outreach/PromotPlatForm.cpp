/*
 * Takes store links apart and rebuilds them for the target platform. GetTargetId searches a link
 * for the known headers and yields the id and its kind; CheckTargetUrl joins a start, a header and
 * that id again, and OpenMarketPage passes the result to LinkOpener. The headers and starts come
 * from s_urlKeys, a shared table filled on the first lookup and kept until ResetStatics.
 * IsInstalled uses the same parse to get an Android package name.
 */
#include "outreach/PromotPlatForm.h"

#include <algorithm>
#include <cctype>

#include "core/BuildSettings.h"
#include "outreach/OutreachManagers.h"
#include "outreach/PromotDebug.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/LinkOpener.h"

using namespace platform;

namespace Outreach {

namespace {

// The character goes through unsigned char because std::toupper is undefined for negative values.
// The length does not change, so a position found in the upper-case text also fits the original.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// The store-app name header comes before the browser one in the parameters, but after it in the
// members. Both are strings, so a swapped pair would still compile.
PromotPlatForm::PromotUrlKeys::PromotUrlKeys(PromotPlatformType type, std::string appHeader, std::string publisherIdHeader,
                                             std::string publisherAppStoreNameHeader, std::string publisherBrowerNameHeader,
                                             std::string appStoreStart, std::string browerStart)
    : platformType(type), appUrlIdHeader(std::move(appHeader)), publisherUrlIdHeader(std::move(publisherIdHeader)),
      publisherBrowerUrlNameHeader(std::move(publisherBrowerNameHeader)), publisherAppStoreUrlNameHeader(std::move(publisherAppStoreNameHeader)),
      appStoreUrlStart(std::move(appStoreStart)), browerUrlStart(std::move(browerStart)) {}

std::string PromotPlatForm::PromotUrlKeys::ToString() const {
    return "[" + NameOf(platformType) + ", " + appUrlIdHeader + ", " + publisherUrlIdHeader + ", " + publisherAppStoreUrlNameHeader + ", " +
           appStoreUrlStart + "]";
}

void PromotPlatForm::CheckPlatformUrlKeys() {
    // The host names are read only when the table is empty; changed settings take effect after
    // ResetStatics.
    if (!s_urlKeys.empty()) return;
    const BuildSettings& settings = BuildSettings::Current();
    s_urlKeys.emplace_back(PromotPlatformType::Android, "details?id=", "dev?id=", "search?q=pub:", "developer?id=", "market://",
                           "https://" + settings.androidStoreHost + "/store/apps/");
    // iOS has no publisher-name headers. The empty strings never match, so an iOS link is parsed
    // as an app or a publisher id only.
    s_urlKeys.emplace_back(PromotPlatformType::IOS, "app/id", "developer/id", "", "", "itms://" + settings.iosStoreHost + "/",
                           "https://" + settings.iosStoreHost + "/");
}

// The pointer leads into the shared table and is valid only until ResetStatics clears it.
const PromotPlatForm::PromotUrlKeys* PromotPlatForm::PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platformType) {
    CheckPlatformUrlKeys();
    for (const auto& keys : s_urlKeys)
        if (keys.platformType == platformType) return &keys;
    Log::Info("Didn't find " + NameOf(platformType) + " url keys configure");
    return nullptr;
}

bool PromotPlatForm::PromotUrlKeys::ContainHeaderAndTrim(const std::string& url, std::string& resultId, std::size_t& index, bool& flag,
                                                         const std::string& idHeader) {
    flag = false;
    // An empty header would be found at the end of any link and give an empty id, so it has to
    // count as absent.
    if (idHeader.empty()) return false;
    const std::size_t at = Upper(url).rfind(Upper(idHeader));
    if (at == std::string::npos) return false;
    flag = true;
    index = at;
    resultId = url.substr(at + idHeader.size());
    return true;
}

// Tries the app header first, then the two name headers, then the publisher id, and stops at the
// first match, so at most one flag is true. Both name headers report through isPublisherName.
bool PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                                                std::string& resultId) const {
    isApp = isPublisherName = isPublisherId = false;
    resultId.clear();
    if (url.empty()) {
        Log::Error("Empty appOrPublisherUrl");
        return false;
    }
    std::size_t index = 0;
    if (ContainHeaderAndTrim(url, resultId, index, isApp, appUrlIdHeader)) return true;
    if (ContainHeaderAndTrim(url, resultId, index, isPublisherName, publisherBrowerUrlNameHeader)) return true;
    if (ContainHeaderAndTrim(url, resultId, index, isPublisherName, publisherAppStoreUrlNameHeader)) return true;
    if (ContainHeaderAndTrim(url, resultId, index, isPublisherId, publisherUrlIdHeader)) return true;
    Log::Info("Unknow Type Url:  " + url + " --> with : " + ToString());
    resultId = url;
    return false;
}

// Ignores whether the parse succeeded: an unknown link comes back whole, an empty one as an empty
// id.
std::string PromotPlatForm::PromotUrlKeys::GetTargetId(const std::string& url) const {
    bool isApp = false, isName = false, isId = false;
    std::string id;
    GetTargetId(url, isApp, isName, isId, id);
    return id;
}

std::string PromotPlatForm::PromotUrlKeys::CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const {
    bool isApp = false, isName = false, isId = false;
    std::string id;
    if (!GetTargetId(url, isApp, isName, isId, id)) return url;
    // The store app has no page for a numeric publisher id on Android: that one opens on the web.
    const bool web = requireBrowerUrl || (isId && platformType == PromotPlatformType::Android);
    const std::string& start = web ? browerUrlStart : appStoreUrlStart;
    // A publisher name needs the header that suits its start: on Android "search?q=pub:" for the
    // store app and "developer?id=" for the web. App and id headers are the same in both forms.
    const std::string& header = isApp ? appUrlIdHeader
                                : isId ? publisherUrlIdHeader
                                : requireBrowerUrl ? publisherBrowerUrlNameHeader
                                                   : publisherAppStoreUrlNameHeader;
    return start + header + id;
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& url, PromotPlatformType platformType) {
    return CheckTargetUrl(url, platformType, Application::isEditor());
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& url, PromotPlatformType platformType, bool requireBrowerUrl) {
    const PromotUrlKeys* keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
    return keys != nullptr ? keys->CheckTargetUrl(url, requireBrowerUrl) : url;
}

// An empty result means an empty link, a platform without keys, or nothing after the header.
std::string PromotPlatForm::GetTargetId(const std::string& url, PromotPlatformType platformType) {
    const PromotUrlKeys* keys = PromotUrlKeys::GetPromotUrlKeys(platformType);
    return keys != nullptr ? keys->GetTargetId(url) : "";
}

std::string PromotPlatForm::OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
    const std::string target = CheckTargetUrl(url, platformType, Application::isEditor());
    if (!target.empty()) {
        PromotDebug::Log("OpenMarketPage:" + target);
        LinkOpener::OpenURL(target);
    }
    return target;
}

// True means that a non-empty link was handed over, not that a page really opened.
bool PromotPlatForm::OpenMarketPage(const std::string& url) { return !OpenMarketPage(url, GetTargetPromotPlatform()).empty(); }

PromotPlatformType PromotPlatForm::GetTargetPromotPlatform() {
    OutreachManagers* manager = OutreachManagers::Instance();
    return manager != nullptr ? manager->platform() : OutreachManagers::DetectPromotPlayformType();
}

bool PromotPlatForm::IsInstalled(const PromotResponseBodyGameInfo& gameInfo) {
    if (GetTargetPromotPlatform() != PromotPlatformType::Android) return false;
    const std::string packageName = GetTargetId(gameInfo.url, PromotPlatformType::Android);
    if (packageName.empty()) {
        Log::Error("Empty Bundle");
        return false;
    }
    // The test is whether Android has a launch intent for the package, so an installed package
    // without one counts as not installed. A failed query gives the same answer, and is logged
    // only outside the editor.
    const AndroidBridge::LaunchIntentAnswer answer = AndroidBridge::GetLaunchIntentForPackage(packageName);
    if (answer.failed) {
        if (!Application::isEditor()) PromotDebug::Log(answer.error);
        return false;
    }
    if (!answer.hasIntent) return false;
    Log::Info(packageName + " has Installed");
    return true;
}

}  // namespace Outreach
