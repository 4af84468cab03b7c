/*
 * Passes the controls of a test screen on to the ad facade, the rate-me handler, analytics and the
 * scene manager, and moves a dot towards the last press. The static count links several of them:
 * it is logged and displayed at start, raised by the analytics test, replaced by the typed index,
 * and decides which interstitial is asked for.
 */
#include "services/SDKDemoScene.h"

#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/device/Input.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "services/AnalyticsEvent.h"
#include "services/GameLink.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKManager.h"

using namespace platform;

void SDKDemoScene::Awake() {
    // An empty game scene name is part of every scene's name.
    if (enabled() && SceneManager::GetActiveScene().name().find(gameScenName) != std::string::npos) ShowAd();
}

void SDKDemoScene::Start() {
    Log::Info("SDKDemoScene -> Start ");
    // Taking the dot's own position as the first target keeps it still until a press.
    if (RectTransform* d = dot.get()) targetPosition = d->position();
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", count);
    if (InputField* field = levelIndexInputField.get()) field->text(std::to_string(count));
}

void SDKDemoScene::Update() {
    if (RectTransform* d = dot.get()) {
        if (Input::GetMouseButtonDown(0)) targetPosition = Input::mousePosition();
        // At speed 30 and a frame of 0.02 seconds the dot moves at most 0.6 units, and it stops on
        // the target without passing it.
        d->position(Vector3::MoveTowards(d->position(), targetPosition, speed * Time::deltaTime()));
    }
    if (Text* label = timeScaleText.get()) label->text(Format::ToString(Time::timeScale()));
}

void SDKDemoScene::ShowAd() {
    SDKManager* facade = SDKManager::Instance();
    if (facade == nullptr) return;
    // Only a count of exactly 1 asks for the house interstitial. The facade may still change the
    // type when its fallback flag is on.
    const auto type = count == 1 ? SDKManager::InterstitialAdsType::InterstitialHouseAd : SDKManager::InterstitialAdsType::InterstitialAd;
    facade->ShowInterstitialAds(type, facade->showHouseAdWhileNoInterstitialAds);
}

void SDKDemoScene::LevelIndexChange() {
    int value = 0;
    // A missing field or text that is not a number sets the count to 0.
    if (InputField* field = levelIndexInputField.get(); field == nullptr || !Format::ParseInt(field->text(), value)) value = 0;
    count = value;
}

void SDKDemoScene::LoadLevel(const std::string& sceneName) { SceneManager::LoadScene(sceneName); }

void SDKDemoScene::Reload() { SceneManager::LoadScene(SceneManager::GetActiveScene().name()); }

void SDKDemoScene::TriggerComplete() {
    RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance();
    if (rateme == nullptr) return;
    const std::string level = levelInputField ? levelInputField->text() : std::string();
    // The handler may answer after a scene change, so the callback holds a Ref and does nothing
    // once this object is gone.
    const Ref<SDKDemoScene> self(this);
    rateme->CompleteLevel(level, [self] {
        if (SDKDemoScene* me = self.get()) me->ShowWinmenuButton();
    });
}

void SDKDemoScene::ShowWinmenuButton() {
    Log::Info("Show Winmenu Buttons");
    ShowRateme();
}

void SDKDemoScene::ShowRateme() {
    if (RatemeLevelHandler* rateme = RatemeLevelHandler::GetInstance()) rateme->ShowRatemeDialog();
}

void SDKDemoScene::ResetShowRateme() {
    if (SDKManager* facade = SDKManager::Instance()) facade->ResetRateme();
}

void SDKDemoScene::SetTimeScaleFreeze() { TimeManager::scale(0.0f); }
void SDKDemoScene::SetTimeScaleNormal() { TimeManager::scale(1.0f); }
void SDKDemoScene::QuitGame() { GameLink::Current().QuitGame(); }

void SDKDemoScene::TestAnalytics() { TestAnalytics(levelInputField ? levelInputField->text() : std::string()); }

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
    ++count;
    AnalyticsEvent::LogEventHit(eventString, "Count:", count);
}

// This also wipes the ad switches stored by SDKManager. Its fields in memory keep their values, as
// it reads the store only in Awake.
void SDKDemoScene::DeleteAllKeys() { PlayerPrefs::DeleteAll(); }
