#pragma once
// Decides when to ask the player to rate the game. The win screen reports each completed level;
// after `showRatemeLevelInterval` newly completed levels, and at most `showRatemeCountLimit`
// times (per run by default), it asks through the message box whether the player enjoys the
// game and, on yes, shows the five-star panel whose stars open the store's rating page. The
// never answer, or any visit to the rating page, stops the prompt for good.
//
// The caller's continuation runs exactly once: when the prompt ends, or at once when there is
// none, so the win screen's buttons always come.
//
// One per process, made from its stored template "RatemeLevelHandler" and kept across scene
// loads.

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventInterfaces.h"

class RatemeLevelHandler : public platform::Behaviour {
    PLATFORM_OBJECT(RatemeLevelHandler, platform::Behaviour)
public:
    int showRatemeLevelInterval = 3;
    bool countLevelOnlyCurrentPlay = false;
    int showRatemeCountLimit = 2;
    bool countLimitOnlyCurrentPlay = true;
    std::vector<std::string> nowLevelIds;
    std::vector<std::string> preLevelIds;
    bool hasTwoLevel = true;
    bool onlyShowDiaglogAfterGameCompleteMenu = true;
    bool canShowDialgoNow = false;
    bool sceneChangeFlagWhileDelay = false;
    std::function<void()> onCloseCallBack;

    inline static platform::Ref<RatemeLevelHandler> instance;
    inline static const std::string nowLevelPrefsKey = "Rateme_nowLevel";
    inline static const std::string preLevelPrefsKey = "Rateme_preLevel";
    inline static const std::string nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";

    static RatemeLevelHandler* GetInstance();
    static RatemeLevelHandler* Instance() { return GetInstance(); }
    static RatemeLevelHandler* UnSafeInstance() { return instance.get(); }

    void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
    void CompleteLevelWithoutDialog(const std::string& levelId);
    void CheckLevelTrigger();
    void ShowRatemeDialogWithCheck(const std::function<void()>& callBack);
    void ShowRatemeDialog();
    void OnRatemeDialogClose();
    void OnShowRateMe();
    void UpdatePreLevel();
    void AddShowRateMe();
    void DeleteRatemeKeys();
    static std::string List2String(const std::vector<std::string>& array);
    static std::vector<std::string> String2Array(const std::string& str);
    static void String2List(std::vector<std::string>& array, const std::string& str);
    static int PlayedLevelCount();

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics() { instance.Reset(); }

private:
    void ShowStarPanel();
    platform::Event<platform::Scene*, platform::LoadSceneMode>::Id m_sceneLoaded = 0;
};

// The five-star panel of the message box: any star opens the store's rating page.
class StarHandler : public platform::Behaviour {
    PLATFORM_OBJECT(StarHandler, platform::Behaviour)
public:
    std::string menuAnalyticsName = "rating";
    platform::Ref<platform::GameObject> StarRoot;
    platform::Ref<platform::Sprite> SelectedSprite;
    platform::Ref<platform::Sprite> UnselectedSprite;

    void StarClicked();
    void NeverClicked();
    void MaybeClicked();
    void HoverStar(int id);
    void HoverExitStar(int id);
    void LogButtonClickEvent(const std::string& buttonType);
    // Gives every star under StarRoot its index and this handler.
    void BindStars();

    void OnEnable() override;
    void Start() override { BindStars(); }

private:
    void EndPrompt();
    void SetStars(int id, platform::Sprite* sprite);
};

class StarButton : public platform::Behaviour,
                   public platform::IPointerClickHandler,
                   public platform::IPointerEnterHandler,
                   public platform::IPointerExitHandler,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler {
    PLATFORM_OBJECT(StarButton, platform::Behaviour)
public:
    int ID = 0;
    platform::Ref<StarHandler> Handler;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override {}
    void OnPointerUp(platform::PointerEventData& eventData) override {}
};

// Opens the rating page directly.
class RatemeButton : public platform::Behaviour, public platform::IPointerUpHandler {
    PLATFORM_OBJECT(RatemeButton, platform::Behaviour)
public:
    static void ShowGameRatePage();
    void OnPointerUp(platform::PointerEventData& eventData) override { ShowGameRatePage(); }
};
