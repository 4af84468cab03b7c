#include "outreach/OutreachAdLayer.h"

#include "outreach/PromotDebug.h"

namespace Outreach {

namespace {

class StandInAdLayer : public OutreachAdLayer {
public:
    void ShowHouseInterstitial() override {
        PromotDebug::PrintMessage("OutreachAdLayer: house interstitial asked for");
        if (OutreachManagers* m = OutreachManagers::Instance(); m != nullptr && m->enablePromot()) m->ShowInterstitialAds();
    }
    PromotBannerShowOptions bannerOptions() const override { return m_options; }
    void bannerOptions(const PromotBannerShowOptions& options) override { m_options = options; }
    void LoadBannerAd() override {
        if (OutreachManagers* m = OutreachManagers::Instance()) m->ShowBannerAd(m_options);
    }
    void CloseBanner() override {
        if (OutreachManagers* m = OutreachManagers::Instance()) m->HideBannerAd();
    }
    std::vector<std::string> BannerPositionNames() const override { return {"TOP", "BOTTOM"}; }

private:
    PromotBannerShowOptions m_options;
};

std::shared_ptr<OutreachAdLayer>& Slot() {
    static std::shared_ptr<OutreachAdLayer> layer;
    return layer;
}

}  // namespace

// The reference owns nothing, and Install or ResetStatics may destroy the layer behind it, so
// fetch it anew instead of keeping it.
OutreachAdLayer& OutreachAdLayer::Current() {
    if (!Slot()) Slot() = std::make_shared<StandInAdLayer>();
    return *Slot();
}

void OutreachAdLayer::Install(std::shared_ptr<OutreachAdLayer> layer) { Slot() = std::move(layer); }

void OutreachAdLayer::ResetStatics() { Slot().reset(); }

}  // namespace Outreach
