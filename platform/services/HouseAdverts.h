#pragma once
// The house test adverts of the ads network, drawn by us on an overlay canvas that outlives
// scene loads: a banner strip docked at the top or the bottom, a full-screen interstitial with
// a close button, and a rewarded video: a panel whose bar fills while the video runs, with a
// close button (closing before the end pays nothing).

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {

class AdsNetwork;
class RectTransform;
class Text;
class EventSystem;

class HouseAdverts {
public:
    explicit HouseAdverts(AdsNetwork& network);
    // Shows what the network has on screen now.
    void Refresh();

    // The parts, for tests and screenshots; empty until first shown.
    GameObject* root() const { return m_root.get(); }
    GameObject* banner() const { return m_banner.get(); }
    GameObject* interstitial() const { return m_interstitial.get(); }
    GameObject* rewardedVideo() const { return m_rewarded.get(); }
    GameObject* interstitialClose() const { return m_interstitialClose.get(); }
    GameObject* rewardedClose() const { return m_rewardedClose.get(); }

private:
    void Build();

    AdsNetwork& m_network;
    Ref<GameObject> m_root;
    Ref<GameObject> m_banner;
    Ref<GameObject> m_interstitial;
    Ref<GameObject> m_interstitialClose;
    Ref<GameObject> m_rewarded;
    Ref<GameObject> m_rewardedClose;
    Ref<RectTransform> m_progressFill;
    Ref<Text> m_progressText;
    Ref<EventSystem> m_events;
};

}  // namespace platform
