/*
 * Plays the part of an ad network inside the process. Calls change the state flags at once, while
 * the events that answer them are queued with Later and raised by Pump, which a frame hook runs.
 * Pump advances the clock, fires what is due, pays a video that has run its length and redraws the
 * view. The full-screen adverts share m_showing, so just one can be up, and while it is the banner
 * counts as off screen. Init has to come before loads, which otherwise answer with a failure;
 * interstitials are loaded on request, rewarded videos are fetched from inside.
 */
#include "platform/services/AdsNetwork.h"

#include <algorithm>

#include "platform/base/Application.h"
#include "platform/services/HouseAdverts.h"

namespace platform {

namespace {
// Counted from an unfilled answer to the next request, whose own loadSeconds come on top: with the
// default 0.5 an unfilled network is asked about every 2.5 seconds.
constexpr float kRewardedRetrySeconds = 2.0f;
}

const char* AdBannerSizeName(AdBannerSize size) { return size == AdBannerSize::Smart ? "Smart" : "Standard"; }
const char* AdBannerDockName(AdBannerDock dock) { return dock == AdBannerDock::Top ? "Top" : "Bottom"; }

AdsNetwork::AdsNetwork(World& world) : m_world(world) {
    // Answers go out at the start of a frame, before anything of the game runs in it.
    m_hook = world.AddHook(FramePhase::Input, [this] { Pump(); }, 100);
}

// Defined here because destroying m_view needs the complete HouseAdverts type, which the header
// only forward-declares.
AdsNetwork::~AdsNetwork() = default;

AdsNetwork& AdsNetwork::Current() { return World::Current().System<AdsNetwork>(); }

void AdsNetwork::SetClientSideCallbacks(bool on) {
    m_clientSideCallbacks = on;
    Record(on ? "SetClientSideCallbacks True" : "SetClientSideCallbacks False");
}

// May be called again: the key is replaced, while new ad units are merged in without duplicates.
// Init with "banner" and then with "banner" and "interstitial" leaves two units. Only the units go
// into the recorded call, not the key.
void AdsNetwork::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    std::string call = "Init";
    for (const std::string& unit : adUnits) call += " " + unit;
    Record(call);
    const bool first = !m_initialised;
    m_initialised = true;
    m_appKey = appKey;
    for (const std::string& unit : adUnits)
        if (std::find(m_adUnits.begin(), m_adUnits.end(), unit) == m_adUnits.end()) m_adUnits.push_back(unit);
    // A network that serves rewarded videos keeps one ready by itself.
    if (first || !m_rewardedLoading) {
        if (std::find(m_adUnits.begin(), m_adUnits.end(), "rewardedvideo") != m_adUnits.end() && !m_rewardedAvailable)
            RequestRewardedVideo();
    }
}

void AdsNetwork::Init(const std::string& appKey) { Init(appKey, {"rewardedvideo", "interstitial", "banner"}); }

void AdsNetwork::SetUserId(const std::string& userId) {
    m_userId = userId;
    Record("SetUserId");
}

void AdsNetwork::SetAdaptersDebug(bool on) {
    m_adaptersDebug = on;
    Record(on ? "SetAdaptersDebug True" : "SetAdaptersDebug False");
}

void AdsNetwork::ValidateIntegration() { Record("ValidateIntegration"); }

std::string AdsNetwork::AdvertiserId() const { return Application::deviceUniqueIdentifier(); }

std::string AdsNetwork::PluginVersion() { return "house-1.0"; }

// Compares whole strings, arguments included: "LoadBanner" does not count a recorded "LoadBanner
// Smart Top".
int AdsNetwork::CallCount(const std::string& name) const {
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), name));
}

// Delays count from m_clock, which moves only in Pump. A zero or negative delay is therefore due
// at the clock's present value and fires at the next Pump.
void AdsNetwork::Later(std::function<void()> fn, float seconds) {
    m_timers.push_back(Timer{m_clock + std::max(0.0f, seconds), std::move(fn)});
}

void AdsNetwork::Pump() {
    m_clock += m_world.time().unscaledDeltaTime;
    // Take what is due first: an answer may ask for more (a closed advert loads the next one),
    // which then waits for a later frame.
    std::vector<Timer> due;
    // erase returns the element after the removed one, so the iterator advances by hand only when
    // a timer stays.
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->due <= m_clock) {
            due.push_back(std::move(*it));
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
    // After a long frame several timers can be due together; one due at 1.2 must fire before one
    // due at 1.5. Equal times keep the order they were queued in, so an advert shown and closed
    // within one frame still reports opened before closed.
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    for (Timer& t : due) t.fire();
    // A video started at clock 10.0 with videoSeconds 5 pays in the first Pump that reaches 15.0.
    // Closing it earlier resets m_showing, so this test fails and nothing is paid. The flag is set
    // before the events go out, which keeps the payment to one per showing.
    if (m_showing == Showing::RewardedVideo && !m_videoPaid && m_clock - m_videoStarted >= fill.videoSeconds) {
        m_videoPaid = true;
        rewardedVideoEndedEvent.Raise();
        rewardedVideoRewardedEvent.Raise(AdReward{});
    }
    // Runs each frame, as the progress bar moves even when no event has fired.
    RefreshView();
}

void AdsNetwork::LoadInterstitial() {
    Record("LoadInterstitial");
    if (!m_initialised) {
        Later([this] { interstitialLoadFailedEvent.Raise(AdError{kNotInitialisedCode, "Not initialised"}); });
        return;
    }
    // Such a call raises no event of its own; the caller gets the answer of the load already under
    // way, or can show the one that is ready.
    if (m_interstitialReady || m_interstitialLoading) return;  // one at a time, as networks do
    m_interstitialLoading = true;
    Later(
        [this] {
            // Cleared before the events, so a handler that calls LoadInterstitial after a failure
            // starts a new load instead of being turned away.
            m_interstitialLoading = false;
            // fill is read when the answer is due, not when the load was asked for, whereas
            // loadSeconds was fixed at the request.
            if (fill.interstitial) {
                m_interstitialReady = true;
                interstitialReadyEvent.Raise();
            } else {
                interstitialLoadFailedEvent.Raise(AdError{kNoFillCode, "No fill"});
            }
        },
        fill.loadSeconds);
}

void AdsNetwork::ShowInterstitial() {
    Record("ShowInterstitial");
    // When another advert is up, the loaded interstitial stays ready and can be shown later.
    if (!m_interstitialReady || m_showing != Showing::None) {
        Later([this] { interstitialShowFailedEvent.Raise(AdError{kNotReadyCode, "No ads to show"}); });
        return;
    }
    // Used up by showing; the next one needs its own LoadInterstitial.
    m_interstitialReady = false;
    m_showing = Showing::Interstitial;
    Later([this] {
        interstitialOpenedEvent.Raise();
        interstitialShowSucceededEvent.Raise();
    });
    RefreshView();
}

// Keeps one video in stock: called from Init, after a video is closed, and by itself after an
// unfilled answer. It raises no failure event but goes on retrying until a request is filled.
void AdsNetwork::RequestRewardedVideo() {
    if (m_rewardedLoading) return;
    m_rewardedLoading = true;
    Later(
        [this] {
            m_rewardedLoading = false;
            // Requests can overlap: Init called during the retry wait starts one at once, and the
            // waiting retry then starts another. If the first was filled, the second ends here
            // without repeating the availability event.
            if (m_rewardedAvailable) return;
            if (fill.rewardedVideo) {
                m_rewardedAvailable = true;
                rewardedVideoAvailabilityChangedEvent.Raise(true);
            } else {
                Later([this] { RequestRewardedVideo(); }, kRewardedRetrySeconds);
            }
        },
        fill.loadSeconds);
}

void AdsNetwork::ShowRewardedVideo() {
    Record("ShowRewardedVideo");
    if (!m_rewardedAvailable || m_showing != Showing::None) {
        Later([this] { rewardedVideoShowFailedEvent.Raise(AdError{kNotReadyCode, "No ads to show"}); });
        return;
    }
    m_rewardedAvailable = false;
    m_showing = Showing::RewardedVideo;
    // The running time counts from this call, not from the opened event one Pump later.
    m_videoStarted = m_clock;
    m_videoPaid = false;
    Later([this] {
        // Listeners hear of this at the next Pump, though IsRewardedVideoAvailable is already
        // false when ShowRewardedVideo returns.
        rewardedVideoAvailabilityChangedEvent.Raise(false);
        rewardedVideoOpenedEvent.Raise();
        rewardedVideoStartedEvent.Raise();
    });
    RefreshView();
}

float AdsNetwork::videoProgress() const {
    if (m_showing != Showing::RewardedVideo) return 0.0f;
    // A paid video stays at 1 even if videoSeconds is raised afterwards, and a length of zero
    // never reaches the division below.
    if (m_videoPaid || fill.videoSeconds <= 0.0f) return 1.0f;
    // Started at 10.0, with the clock at 12.0 and a length of 5, this gives 0.4.
    return static_cast<float>(std::clamp((m_clock - m_videoStarted) / fill.videoSeconds, 0.0, 1.0));
}

// The screen is free as soon as this returns, so another advert can be shown before the closed
// event arrives.
void AdsNetwork::CloseAdvert() {
    if (m_showing == Showing::None) return;
    Record("CloseAdvert");
    const Showing was = m_showing;
    m_showing = Showing::None;
    if (was == Showing::Interstitial) {
        Later([this] { interstitialClosedEvent.Raise(); });
    } else {
        Later([this] { rewardedVideoClosedEvent.Raise(); });
        // Queued after the closed event, so listeners hear of the closing before a new video
        // becomes available, even with loadSeconds at 0.
        RequestRewardedVideo();
    }
    RefreshView();
}

void AdsNetwork::ClickAdvert() {
    if (m_showing == Showing::None) return;
    Record("ClickAdvert");
    if (m_showing == Showing::Interstitial)
        Later([this] { interstitialClickedEvent.Raise(); });
    else
        Later([this] { rewardedVideoClickedEvent.Raise(AdReward{}); });
}

void AdsNetwork::ClickBanner() {
    if (!bannerOnScreen()) return;
    Record("ClickBanner");
    Later([this] {
        bannerClickedEvent.Raise();
        bannerScreenPresentedEvent.Raise();
    });
}

void AdsNetwork::LoadBanner(AdBannerSize size, AdBannerDock dock) {
    Record(std::string("LoadBanner ") + AdBannerSizeName(size) + " " + AdBannerDockName(dock));
    // Each load takes a new number, and its answer counts only while that number is current. If
    // load 1 is followed by load 2 before it is answered, answer 1 finds 2 and raises neither
    // loaded nor failed.
    const int generation = ++m_bannerGeneration;
    m_bannerLoaded = false;
    m_bannerDisplayed = true;  // a loaded banner shows unless it was hidden meanwhile
    m_bannerSize = size;
    m_bannerDock = dock;
    if (!m_initialised) {
        Later([this] { bannerLoadFailedEvent.Raise(AdError{kNotInitialisedCode, "Not initialised"}); });
        return;
    }
    Later(
        [this, generation] {
            if (generation != m_bannerGeneration) return;  // destroyed or replaced meanwhile
            if (fill.banner) {
                m_bannerLoaded = true;
                bannerLoadedEvent.Raise();
            } else {
                bannerLoadFailedEvent.Raise(AdError{kNoFillCode, "No fill"});
            }
        },
        fill.loadSeconds);
    RefreshView();
}

void AdsNetwork::DisplayBanner() {
    Record("DisplayBanner");
    m_bannerDisplayed = true;
    RefreshView();
}

// The banner stays loaded, so DisplayBanner brings it back without a new load. Hiding during a
// load does not cancel it: the loaded event still comes, but the banner stays off screen.
void AdsNetwork::HideBanner() {
    Record("HideBanner");
    m_bannerDisplayed = false;
    RefreshView();
}

void AdsNetwork::DestroyBanner() {
    Record("DestroyBanner");
    // Makes a load still under way stale, so its answer cannot bring the banner back.
    // DisplayBanner alone shows nothing until a new LoadBanner is filled.
    ++m_bannerGeneration;
    m_bannerLoaded = false;
    m_bannerDisplayed = false;
    RefreshView();
}

void AdsNetwork::OnApplicationPause(bool paused) {
    m_paused = paused;
    Record(paused ? "OnApplicationPause True" : "OnApplicationPause False");
}

// The view is created when something first has to be shown. From then on it is refreshed even when
// nothing is wanted, since that is how it hides its parts.
void AdsNetwork::RefreshView() {
    const bool wanted = m_showing != Showing::None || bannerOnScreen();
    if (!wanted && !m_view) return;
    if (!m_view) m_view = std::make_unique<HouseAdverts>(*this);
    m_view->Refresh();
}

}  // namespace platform
