#pragma once
// The more-games page: a full-screen list of the makers' promoted games, made once from its
// stored template and kept across scene loads, shown after the splash and in place of an
// interstitial. It may only appear once the promoted list (and, when asked, the pictures of the
// first games) is ready; callers wait for that up to a time-out or ask for an answer at once.
// The success callback runs when a page that was shown is closed, the failure callback when it
// cannot show. While shown it holds a freeze lock on the game's time.

#include <functional>
#include <string>
#include <vector>

#include "outreach/PromotTypes.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class TimeFreezer;

namespace platform {
class Text;
}

namespace Outreach {

class PromotMoreGamesList : public platform::Behaviour {
    PLATFORM_OBJECT(PromotMoreGamesList, platform::Behaviour)
public:
    using Callback = std::function<void()>;

    struct ResourceReadyConfig {
        int gameCount = 0;
        std::vector<PromotResourceType> resourceTypes;
    };

    std::vector<platform::Ref<platform::Text>> gameTitles;
    bool destroyToClose = true;
    platform::Ref<TimeFreezer> timeFreezer;
    float hideItemDelay = 0.5f;
    platform::Ref<platform::GameObject> rootItem;
    bool waitForOtherAction = true;
    float defaultMaxTimeout = 10.0f;
    float currentMaxTimeout = 0.0f;
    bool inCheckShowTimeoutCondition = true;
    float startCheckTime = 0.0f;
    float currentCheckTime = 0.0f;
    bool requireResourceReady = false;
    std::vector<ResourceReadyConfig> landscapeResourceReadyConfig;
    std::vector<ResourceReadyConfig> portraitResourceReadyConfig;

    inline static bool cachePreReadyToShow = false;
    inline static float minWaitForInit = 2.0f;

    static PromotMoreGamesList* Instance();
    static const char* GetTargetName() { return "PromotMoreGamesList"; }
    static void RenameInstance();
    static void ResetStatics();

    bool readyToShow();
    void readyToShow(bool value);
    static bool CheckWaitTime();
    static float TimeValue();
    bool InShowingPromotMoregameList() const;
    bool CheckGameListReadyToShow();
    bool CheckGameResouceReadyCondition();
    void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
    void InitWithCheckTimeout(float maxTimeoutDuratio);
    void ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut);
    void ShowAndCheckAfterTimeout(Callback showSuccessCallback, Callback showFailCallback) {
        ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), false);
    }
    void ShowAndCheckRightNow(Callback showSuccessCallback, Callback showFailCallback) {
        ShowAndCheck(std::move(showSuccessCallback), std::move(showFailCallback), true);
    }
    void DisplayGameList();
    void CloseGameList();
    void HideItems();

    void Start() override;
    void Update() override;

private:
    platform::Routine HideItemsLater(float seconds);
    bool _readyToShow = false;
    Callback _showSuccessCallback;
    Callback _showFailCallback;
    inline static platform::Ref<PromotMoreGamesList> _instance;
};

}  // namespace Outreach
