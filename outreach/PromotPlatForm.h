#pragma once
// Store links for the running platform: a store or publisher link as the promotion service or
// the game's settings give it is rewritten into the form the platform opens (the store app on a
// device, the web page in the editor) and opened. Also asks Android whether a promoted game is
// installed already.

#include <optional>
#include <string>
#include <vector>

#include "outreach/PromotResponseRecords.h"
#include "outreach/PromotTypes.h"

namespace Outreach {

class PromotPlatForm {
public:
    // The pieces of one platform's store links.
    struct PromotUrlKeys {
        PromotPlatformType platformType = PromotPlatformType::Unknown;
        std::string appUrlIdHeader;
        std::string publisherUrlIdHeader;
        std::string publisherBrowerUrlNameHeader;
        std::string publisherAppStoreUrlNameHeader;
        std::string appStoreUrlStart;
        std::string browerUrlStart;

        PromotUrlKeys() = default;
        PromotUrlKeys(PromotPlatformType platformType, std::string appUrlIdHeader, std::string publisherUrlIdHeader,
                      std::string publisherAppStoreUrlNameHeader, std::string publisherBrowerUrlNameHeader, std::string appStoreUrlStart,
                      std::string browerUrlStart);
        std::string ToString() const;

        // The entry of that platform, or none (logged).
        static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platformType);
        std::string GetTargetId(const std::string& appOrPublisherUrl) const;
        // The parse: false when the link is empty or has none of the headers (then the id is the
        // whole link).
        bool GetTargetId(const std::string& appOrPublisherUrl, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                         std::string& resultId) const;
        std::string CheckTargetUrl(const std::string& appOrPublisherUrl, bool requireBrowerUrl = false) const;
        // Finds the last `idHeader` in `url`, ignoring case; the id is the rest of the link after it.
        static bool ContainHeaderAndTrim(const std::string& url, std::string& resultId, std::size_t& index, bool& flag,
                                         const std::string& idHeader);
    };

    static bool OpenMarketPage(const std::string& url);
    static std::string OpenMarketPage(const std::string& url, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
    static std::string CheckTargetUrl(const std::string& appOrPublisherUrl, PromotPlatformType platformType, bool requireBrowerUrl);
    static std::string GetTargetId(const std::string& appOrPublisherUrl, PromotPlatformType platformType);
    static bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo);
    static PromotPlatformType GetTargetPromotPlatform();

    static void CheckPlatformUrlKeys();
    static const std::vector<PromotUrlKeys>& urlKeys() { return s_urlKeys; }
    static void ResetStatics() { s_urlKeys.clear(); }

private:
    inline static std::vector<PromotUrlKeys> s_urlKeys;
};

}  // namespace Outreach
