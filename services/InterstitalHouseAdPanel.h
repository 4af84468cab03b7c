#pragma once
// An in-scene panel for the makers' new games: its button asks it to present a preloaded house
// advert (a picture and a store link); when none is ready the more-games presentation opens
// instead. The newest panel created is the one addressed.
//
// VelmoraItemShowCtrl caps how often a decorative item (an advert badge) is seen: hidden on most
// creations and shown on every n-th one, on a schedule kept across runs. houseadnew is an older
// house-ad banner that switches itself off the moment it is created.

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKComponent.h"

class InterstitalHouseAdPanel : public AnalyticsEvent {
    PLATFORM_OBJECT(InterstitalHouseAdPanel, AnalyticsEvent)
public:
    using Action = std::function<void()>;

    inline static platform::Ref<InterstitalHouseAdPanel> instance;

    platform::Ref<platform::GameObject> itemRoot;
    platform::Ref<platform::Image> newGamePanelImage;
    bool setNativeSize = true;
    platform::Ref<platform::Sprite> newGamePanelImageSprite;
    std::string newGamePanelGameLink;
    std::vector<platform::Ref<platform::GameObject>> newGameReadyItems;
    std::vector<platform::Ref<platform::GameObject>> newGameNoReadyItems;
    Action onCloseCallback;
    bool initHide = true;

    static void Show(const std::string& analyticsKeyWord, Action actionAfterClose, bool showMoreGamesWhileNoReady, bool showPublisherPage);
    void ShowNewGamesPanel(Action actionAfterClose, bool showMoreGamesWhileNoReady, bool showPublisherPage);
    void OnClickNewGame();
    void CloseNewGamesPanel();
    void TogglePanel(bool flag);
    static void ToggleOjectActive(platform::GameObject* obj, bool flag);
    static void ToggleOjectActive(const std::vector<platform::Ref<platform::GameObject>>& list, bool flag);

    void Awake() override { instance = this; }
    void Start() override;

    static void ResetStatics() { instance.Reset(); }
};

class InterstitalHouseAdPanelButton : public platform::Behaviour, public platform::IPointerUpHandler {
    PLATFORM_OBJECT(InterstitalHouseAdPanelButton, platform::Behaviour)
public:
    std::string analyticsKeyWord;
    bool showMoreGamesWhileNoReady = true;
    bool showPublisherPage = false;

    void OnPointerUp(platform::PointerEventData& eventData) override;
};

class VelmoraItemShowCtrl : public platform::Behaviour {
    PLATFORM_OBJECT(VelmoraItemShowCtrl, platform::Behaviour)
public:
    float showChangce = 1.0f;
    std::vector<int> showCount;
    std::string saveKey = "Ad";

    void Awake() override;
};

class VelmoraComponentEx {
public:
    // Moves the component's object to x = newX, keeping y and z.
    static void SetPX(SDKComponent* t, float newX);
};

class houseadnew : public SDKComponent {
    PLATFORM_OBJECT(houseadnew, SDKComponent)
public:
    void Awake() override;
};
