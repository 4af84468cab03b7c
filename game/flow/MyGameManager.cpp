/*
 * Keeps the run state in one lazily made instance and moves between scenes. The loading routes
 * store the destination in loadingSceneName and then open "Loading", while the others open their
 * scene directly. The remaining calls reset run flags, forward the promotion buttons and answer
 * platform and level-index questions.
 */
#include "game/flow/MyGameManager.h"

#include "game/flow/SceneLoading.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "services/FaceBookButton.h"
#include "services/MoreGameButton.h"
#include "services/TwitterButton.h"

using namespace platform;

MyGameManager* MyGameManager::GetInstance() {
    if (!single) single = std::make_unique<MyGameManager>();
    return single.get();
}

void MyGameManager::ResetStatics() {
    // Destroys the instance, so pointers taken from GetInstance earlier dangle; the next call
    // makes a fresh one with default values.
    single.reset();
    sharePageLink.clear();
}

void MyGameManager::GotoLoadingScene() {
    // Must be set before the load, because the loading scene takes its destination from here.
    loadingSceneName = "LevelAll";
    SceneLoading::LoadLevel("Loading");
}

void MyGameManager::GotoLoadingLevelSelect() {
    loadingSceneName = "LevelSelect";
    SceneLoading::LoadLevel("Loading");
}

void MyGameManager::GotoLoadingConver() {
    loadingSceneName = "Conver";
    SceneLoading::LoadLevel("Loading");
}

void MyGameManager::GotoLevelSelectScene() { SceneLoading::LoadLevel("LevelSelect"); }
void MyGameManager::GotoHelpScene() { SceneLoading::LoadLevel("Help"); }
void MyGameManager::GotoConverScene() { SceneLoading::LoadLevel("Conver"); }
void MyGameManager::GotoGameScene() { SceneLoading::LoadLevel("LevelAll"); }

void MyGameManager::ResetGameData() {
    isWin = false;
    isLose = false;
    isPause = false;
    touchMove = false;
    curLevelGainStarNum = 0;
    SliderTouchIsActive = true;
    IsComputeTime = true;
    isCanControll = true;
    targetIndex = 1;
    targetCount = 0;
    collectRubbishes.clear();
}

// A narrower reset than ResetGameData: it turns the slider and the timing back on but keeps the
// result flags, stars and targets.
void MyGameManager::ReSetGameData() {
    SliderTouchIsActive = true;
    IsComputeTime = true;
}

void MyGameManager::PressMoreGamesBtn() {
    Log::Info("PressMoreGamesBtn");
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "");
}

void MyGameManager::PressFbBtn() {
    Log::Info("PressFbBtn");
    FaceBookButton::OpenFacebook();
}

void MyGameManager::PressTtBtn() {
    Log::Info("PressTtBtn");
    TwitterButton::OpenTwitter();
}

void MyGameManager::Shared(const std::string& drag) {
    // Only the exact text "facebook.katana" goes on; everything else returns silently.
    if (drag == "twi" || drag != "facebook.katana") return;
    // The device's link opener is not part of the engine yet; the line says what would open.
    Log::Info("Shared -> " + (sharePageLink.empty() ? std::string("(no share page set)") : sharePageLink));
}

bool MyGameManager::isPC() {
    // The platform is looked up on the first call only, and later calls return the stored answer.
    if (_checkPlatform) {
        _checkPlatform = false;
        switch (Application::platform()) {
            case RuntimePlatform::WindowsEditor:
            case RuntimePlatform::WindowsPlayer:
            case RuntimePlatform::OSXEditor:
            case RuntimePlatform::OSXPlayer:
                _isPc = true;
                break;
            default:
                _isPc = false;
        }
    }
    return _isPc;
}

int MyGameManager::CurLevelIndex() const {
    // Level 1 gives index 0 and level 24 gives 23. Outside the range, 25 becomes 24 and gives 23,
    // and 0 becomes 1 and gives 0; curLevel itself is not changed.
    if (curLevel >= 1 && curLevel <= kLevelCount) return curLevel - 1;
    const int clamped = curLevel < 1 ? 1 : kLevelCount;
    Log::Warning("Level " + std::to_string(curLevel) + " is outside 1.." + std::to_string(kLevelCount) +
                 "; its tables read level " + std::to_string(clamped));
    return clamped - 1;
}
