/*
 * Draws the network's test adverts on one overlay canvas and passes taps back to it. Refresh
 * builds the object tree on first use, then reads the network's state and switches, places and
 * fills the parts to match. Taps go the other way, from the buttons to CloseAdvert, ClickAdvert
 * and ClickBanner. No advert state is kept here, so a change shows only at the next Refresh.
 */
#include "platform/services/HouseAdverts.h"

#include <cmath>
#include <string>

#include "platform/base/Color.h"
#include "platform/services/AdsNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Above every canvas of the game.
constexpr int kSortingOrder = 32000;

// Makes a coloured rectangle that covers exactly the area between its anchors, given as fractions
// of the parent with y counted from the bottom. Zero sizeDelta and anchoredPosition add no margin
// or shift, so the layout scales with the screen.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->anchorMin(anchorMin);
    rt->anchorMax(anchorMax);
    rt->sizeDelta(Vector2::zero());
    rt->anchoredPosition(Vector2::zero());
    rt->gameObject()->AddComponent<Image>()->color(color);
    return rt;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, const std::string& text,
            int size, Color color = Color::white()) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->anchorMin(anchorMin);
    rt->anchorMax(anchorMax);
    rt->sizeDelta(Vector2::zero());
    rt->anchoredPosition(Vector2::zero());
    Text* label = rt->gameObject()->AddComponent<Text>();
    label->text(text);
    label->fontSize(size);
    label->color(color);
    label->alignment(TextAnchor::MiddleCenter);
    // The text lies over buttons; leaving it out of raycasts lets the tap reach the button below.
    label->raycastTarget = false;
    return label;
}

// A close button in the top right corner of `parent`.
GameObject* CloseButton(Transform* parent, GameObject* owner, AdsNetwork& network) {
    RectTransform* rt = Box("Close", parent, Vector2(0.88f, 0.86f), Vector2(0.97f, 0.97f), Color(0.85f, 0.2f, 0.2f, 1));
    Label("X", rt, Vector2::zero(), Vector2::one(), "X", 28);
    rt->gameObject()->AddComponent<Button>()->onClick.AddListener(owner, [&network] { network.CloseAdvert(); });
    return rt->gameObject();
}

}  // namespace

HouseAdverts::HouseAdverts(AdsNetwork& network) : m_network(network) {}

// Creates all three adverts at once, and Refresh then switches off those not wanted. It runs only
// while m_root is empty, so the parts are reused from one advert to the next.
void HouseAdverts::Build() {
    GameObject* root = GameObject::Create("HouseAdverts");
    Object::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    // Lets the buttons on this canvas be found by taps.
    root->AddComponent<GraphicRaycaster>();
    // The adverts must answer a tap in any scene, also one without an event system of its own.
    m_events = root->AddComponent<EventSystem>();
    // Starts switched off so that it does not compete with a scene's own event system; the end of
    // Refresh decides whether it is needed.
    m_events->enabled(false);
    m_root = root;
    Transform* top = root->transform();

    // Banner: a strip a twelfth of the screen high; the standard size is a centred third of
    // the width, the smart one the whole width.
    RectTransform* banner = Box("Banner", top, Vector2(0, 0), Vector2(1, 0.085f), Color(0.98f, 0.72f, 0.1f, 1));
    Box("Stripe", banner, Vector2(0, 0), Vector2(0.02f, 1), Color(0.15f, 0.15f, 0.2f, 1));
    Label("Text", banner, Vector2(0.03f, 0), Vector2(1, 1), "Test banner", 20, Color(0.15f, 0.15f, 0.2f, 1));
    // The click is only reported to the network, which ignores it when the banner is not on
    // screen.
    banner->gameObject()->AddComponent<Button>()->onClick.AddListener(root, [this] { m_network.ClickBanner(); });
    m_banner = banner->gameObject();

    // Interstitial: the whole screen.
    RectTransform* inter = Box("Interstitial", top, Vector2::zero(), Vector2::one(), Color(0.08f, 0.12f, 0.26f, 1));
    Label("Title", inter, Vector2(0.1f, 0.78f), Vector2(0.9f, 0.92f), "House advert", 44);
    RectTransform* card = Box("Card", inter, Vector2(0.2f, 0.22f), Vector2(0.8f, 0.72f), Color(0.95f, 0.55f, 0.12f, 1));
    Label("Pitch", card, Vector2(0.05f, 0.5f), Vector2(0.95f, 0.9f), "Park the trucks!", 30);
    Label("Hint", card, Vector2(0.05f, 0.1f), Vector2(0.95f, 0.45f), "Test interstitial - tap to visit", 22);
    // Only the card is a click target for the advert; a tap there leaves the interstitial open
    // until the close button is used.
    card->gameObject()->AddComponent<Button>()->onClick.AddListener(root, [this] { m_network.ClickAdvert(); });
    m_interstitialClose = CloseButton(inter, root, m_network);
    m_interstitial = inter->gameObject();

    // Rewarded video: a panel with a bar that fills while the video runs.
    RectTransform* video = Box("RewardedVideo", top, Vector2::zero(), Vector2::one(), Color(0.06f, 0.2f, 0.12f, 1));
    Label("Title", video, Vector2(0.1f, 0.74f), Vector2(0.9f, 0.9f), "Rewarded video", 44);
    RectTransform* bar = Box("Bar", video, Vector2(0.15f, 0.42f), Vector2(0.85f, 0.5f), Color(0.2f, 0.2f, 0.22f, 1));
    // Starts with no width, as both x anchors are 0. Refresh moves the right anchor to the
    // progress value, so 0.4 fills 40 percent of the bar.
    RectTransform* fillBar = Box("Fill", bar, Vector2::zero(), Vector2(0, 1), Color(0.3f, 0.85f, 0.35f, 1));
    m_progressFill = fillBar;
    m_progressText = Label("Progress", video, Vector2(0.1f, 0.22f), Vector2(0.9f, 0.36f), "", 28);
    m_rewardedClose = CloseButton(video, root, m_network);
    m_rewarded = video->gameObject();
}

// Called every frame once the view exists, so parts are switched only when their state differs.
// Each reference is tested before use, and a missing part is skipped.
void HouseAdverts::Refresh() {
    if (!m_root) Build();
    if (!m_root) return;
    const AdsNetwork::Showing showing = m_network.showing();
    if (GameObject* b = m_banner.get()) {
        const bool on = m_network.bannerOnScreen();
        if (on) {
            auto* rt = RectTransform::Of(b->transform());
            const bool smart = m_network.bannerSize() == AdBannerSize::Smart;
            // The standard size spans x from 1/3 to 2/3, the smart one 0 to 1.
            const float x0 = smart ? 0.0f : 1.0f / 3.0f, x1 = smart ? 1.0f : 2.0f / 3.0f;
            const bool topDock = m_network.bannerDock() == AdBannerDock::Top;
            // Both docks keep the same height of 0.085: the top strip runs from 0.915 to 1, the
            // bottom one from 0 to 0.085. Size and dock are read again on each refresh, so a
            // banner reloaded elsewhere moves without a rebuild.
            rt->anchorMin(Vector2(x0, topDock ? 0.915f : 0.0f));
            rt->anchorMax(Vector2(x1, topDock ? 1.0f : 0.085f));
        }
        if (b->activeSelf() != on) b->SetActive(on);
    }
    if (GameObject* i = m_interstitial.get(); i && i->activeSelf() != (showing == AdsNetwork::Showing::Interstitial))
        i->SetActive(showing == AdsNetwork::Showing::Interstitial);
    if (GameObject* v = m_rewarded.get()) {
        const bool on = showing == AdsNetwork::Showing::RewardedVideo;
        if (v->activeSelf() != on) v->SetActive(on);
        if (on) {
            const float p = m_network.videoProgress();
            if (RectTransform* fillBar = m_progressFill.get()) fillBar->anchorMax(Vector2(p, 1));
            if (Text* label = m_progressText.get()) {
                // Rounded up so the countdown never shows 0 while the video still runs: halfway
                // through 5 seconds, 2.5 are left and the label says 3.
                const int left = static_cast<int>(std::ceil((1.0f - p) * m_network.fill.videoSeconds));
                label->text(p >= 1.0f ? "Reward earned - close to collect" : "Reward in " + std::to_string(left) + " s");
            }
        }
    }
    if (EventSystem* own = m_events.get()) {
        // Ours is needed when there is no current event system, or when the current one is ours
        // and enabled. The second case keeps it on after it has taken over; without it, the next
        // refresh would switch it off again. Once a scene's own system is current, both tests fail
        // and ours is disabled, so the two do not both handle input.
        const bool needed = EventSystem::current() == nullptr || (EventSystem::current() == own && own->enabled());
        if (own->enabled() != needed) own->enabled(needed);
    }
}

}  // namespace platform
