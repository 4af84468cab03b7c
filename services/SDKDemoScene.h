#pragma once
// The service layer's test scene: interstitials, analytics, the rate-me flow, the time scale and
// scene changes from buttons and input fields; a dot follows taps. Not used by the game's own
// scenes.

#include <string>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class SDKDemoScene : public platform::Behaviour {
    PLATFORM_OBJECT(SDKDemoScene, platform::Behaviour)
public:
    platform::Ref<platform::RectTransform> dot;
    float speed = 30.0f;
    std::string coverSceneName;
    std::string gameScenName;
    platform::Vector3 targetPosition;
    platform::Ref<platform::InputField> levelInputField;
    platform::Ref<platform::InputField> levelIndexInputField;
    platform::Ref<platform::Text> timeScaleText;
    // Survives scene changes.
    inline static int count = 0;

    void ShowAd();
    void LevelIndexChange();
    void LoadCoverScene() { LoadLevel(coverSceneName); }
    void LoadGameScene() { LoadLevel(gameScenName); }
    void LoadLevel(const std::string& sceneName);
    void Reload();
    void TriggerComplete();
    void ShowWinmenuButton();
    void ShowRateme();
    void ResetShowRateme();
    void SetTimeScaleFreeze();
    void SetTimeScaleNormal();
    void QuitGame();
    void TestAnalytics();
    void TestAnalytics(const std::string& eventString);
    void DeleteAllKeys();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void ResetStatics() { count = 0; }
};
