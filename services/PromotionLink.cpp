/*
 * Holds the one installed promotion link, created on first use so that static initialisation order
 * does not matter.
 */
#include "services/PromotionLink.h"

#include "platform/device/LinkOpener.h"

namespace {
std::unique_ptr<PromotionLink>& Installed() {
    static std::unique_ptr<PromotionLink> link = std::make_unique<PromotionLink>();
    return link;
}
}  // namespace

PromotionLink& PromotionLink::Current() { return *Installed(); }

std::unique_ptr<PromotionLink> PromotionLink::Use(std::unique_ptr<PromotionLink> link) {
    // The old link goes to the caller, who can reinstall it; references taken from Current() last
    // only as long as that object.
    std::unique_ptr<PromotionLink> previous = std::move(Installed());
    Installed() = link ? std::move(link) : std::make_unique<PromotionLink>();
    return previous;
}

void PromotionLink::OpenGameMarketPage(const std::string& url) { OpenMarketPage(url); }

void PromotionLink::OpenMarketPage(const std::string& url) { platform::LinkOpener::OpenURL(url); }
