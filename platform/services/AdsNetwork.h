#pragma once
// The ads network the game's advert wrapper talks to. There is no outside network on this
// machine: the network here serves our own house test adverts (an interstitial, a rewarded
// video and a banner, drawn on an overlay canvas by HouseAdverts) with the life cycle a real
// network has: loads are answered after a while, a shown advert opens, a rewarded video runs
// to its end before it rewards, a closed advert must be loaded again.
//
// Every answer is an event raised from the frame loop (the start of a later frame), never
// inside the call that caused it, so callers can rely on their own state being settled when a
// callback arrives. The network lives with its world; tests script it through `fill` and read
// every call it received in calls().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/World.h"

namespace platform {

class HouseAdverts;

enum class AdBannerSize { Smart = 0, Standard = 1 };
enum class AdBannerDock { Top = 0, Bottom = 1 };

struct AdError {
    int code = 0;
    std::string description;
};

// What a rewarded video pays, as the network reports it.
struct AdReward {
    std::string placementName = "DefaultRewardedVideo";
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};

// How the network answers. The defaults fill every request half a second after it is made.
struct AdFill {
    bool interstitial = true;
    bool rewardedVideo = true;
    bool banner = true;
    // Real seconds from a load request to its answer (0: the next frame).
    float loadSeconds = 0.5f;
    // Real seconds the rewarded test video runs before it pays.
    float videoSeconds = 5.0f;
};

class AdsNetwork : public WorldSystem {
public:
    static constexpr int kNoFillCode = 509;
    static constexpr int kNotReadyCode = 520;
    static constexpr int kNotInitialisedCode = 508;

    explicit AdsNetwork(World& world);
    ~AdsNetwork() override;
    static AdsNetwork& Current();

    // Start-up.
    void SetClientSideCallbacks(bool on);
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    void Init(const std::string& appKey);  // every ad unit
    void SetUserId(const std::string& userId);
    void SetAdaptersDebug(bool on);
    void ValidateIntegration();
    std::string AdvertiserId() const;
    static std::string PluginVersion();

    // Interstitials and rewarded videos.
    void LoadInterstitial();
    bool IsInterstitialReady() const { return m_interstitialReady; }
    void ShowInterstitial();
    bool IsRewardedVideoAvailable() const { return m_rewardedAvailable; }
    void ShowRewardedVideo();

    // The one banner: loaded at a size and a dock, displayed unless hidden.
    void LoadBanner(AdBannerSize size, AdBannerDock dock);
    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();

    void OnApplicationPause(bool paused);

    // The player's answers to what is on screen: the house adverts' buttons call these, tests
    // may call them directly. Closing a rewarded video before its end pays nothing.
    void CloseAdvert();
    void ClickAdvert();
    void ClickBanner();

    enum class Showing { None, Interstitial, RewardedVideo };
    Showing showing() const { return m_showing; }
    // 0..1 of the rewarded video shown; 1 once it has paid.
    float videoProgress() const;
    bool bannerLoaded() const { return m_bannerLoaded; }
    bool bannerOnScreen() const { return m_bannerLoaded && m_bannerDisplayed && m_showing == Showing::None; }
    AdBannerSize bannerSize() const { return m_bannerSize; }
    AdBannerDock bannerDock() const { return m_bannerDock; }
    bool initialised() const { return m_initialised; }
    bool adaptersDebug() const { return m_adaptersDebug; }
    bool paused() const { return m_paused; }
    // The application key the network was started with (never logged).
    const std::string& appKey() const { return m_appKey; }
    const std::string& userId() const { return m_userId; }
    const std::vector<std::string>& adUnits() const { return m_adUnits; }

    // Every call the network received, in order, by name ("LoadInterstitial",
    // "LoadBanner Smart Top", ...); keys are never written here.
    const std::vector<std::string>& calls() const { return m_calls; }
    int CallCount(const std::string& name) const;

    AdFill fill;

    // Banner life cycle.
    Event<> bannerLoadedEvent;
    Event<AdError> bannerLoadFailedEvent;
    Event<> bannerClickedEvent;
    Event<> bannerScreenPresentedEvent;
    Event<> bannerScreenDismissedEvent;
    Event<> bannerLeftApplicationEvent;
    // Interstitial life cycle.
    Event<> interstitialReadyEvent;
    Event<AdError> interstitialLoadFailedEvent;
    Event<> interstitialShowSucceededEvent;
    Event<AdError> interstitialShowFailedEvent;
    Event<> interstitialClickedEvent;
    Event<> interstitialOpenedEvent;
    Event<> interstitialClosedEvent;
    Event<> interstitialRewardedEvent;
    // Rewarded-video life cycle.
    Event<AdReward> rewardedVideoRewardedEvent;
    Event<AdError> rewardedVideoShowFailedEvent;
    Event<AdReward> rewardedVideoClickedEvent;
    Event<> rewardedVideoOpenedEvent;
    Event<> rewardedVideoClosedEvent;
    Event<bool> rewardedVideoAvailabilityChangedEvent;
    Event<> rewardedVideoStartedEvent;
    Event<> rewardedVideoEndedEvent;

private:
    struct Timer {
        double due = 0.0;
        std::function<void()> fire;
    };
    void Record(std::string call) { m_calls.push_back(std::move(call)); }
    // Runs `fn` at the start of a later frame; after `seconds` of real time.
    void Later(std::function<void()> fn, float seconds = 0.0f);
    void Pump();
    void RequestRewardedVideo();
    void RefreshView();

    World& m_world;
    World::HookId m_hook = 0;
    double m_clock = 0.0;
    std::vector<Timer> m_timers;
    std::vector<std::string> m_calls;

    bool m_initialised = false;
    bool m_clientSideCallbacks = false;
    bool m_adaptersDebug = false;
    bool m_paused = false;
    std::string m_appKey;
    std::string m_userId;
    std::vector<std::string> m_adUnits;

    bool m_interstitialLoading = false;
    bool m_interstitialReady = false;
    bool m_rewardedLoading = false;
    bool m_rewardedAvailable = false;
    Showing m_showing = Showing::None;
    double m_videoStarted = 0.0;
    bool m_videoPaid = false;

    int m_bannerGeneration = 0;  // a destroyed or replaced banner's late answer is dropped
    bool m_bannerLoaded = false;
    bool m_bannerDisplayed = false;
    AdBannerSize m_bannerSize = AdBannerSize::Smart;
    AdBannerDock m_bannerDock = AdBannerDock::Top;

    std::unique_ptr<HouseAdverts> m_view;
};

const char* AdBannerSizeName(AdBannerSize size);
const char* AdBannerDockName(AdBannerDock dock);

}  // namespace platform
