/*
 * Holds the shared front-end state and the small actions on it: grading a run, clearing its flags,
 * switching sound and loading scenes. The wait routines do nothing until a behaviour runs them as
 * coroutines.
 */
#include "game/flow/GameData.h"

#include "platform/base/Log.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sprite2d/ClickSounds.h"

using namespace platform;

int GameData::Grade() {
    // Tested from the highest threshold down, since a time that earns gold also passes the lower
    // ones. With the starting values 20, 10 and 5, a gameTime of 12 gives 2.
    if (gameTime >= static_cast<float>(winGold)) return 3;
    if (gameTime >= static_cast<float>(winGilver)) return 2;
    if (gameTime >= static_cast<float>(winCopper)) return 1;
    return 0;
}

void GameData::Reset() {
    // Clears only the three outcome flags; gameTime, the thresholds and the current level keep
    // their values.
    isGameOver = false;
    isStop = false;
    isWin = false;
}

void GameData::SetSound(bool isOn) {
    isOnSound = isOn;
    ClickSounds::enabled(isOn);
}

Routine GameData::WaitAndLoadLevel(float waitTime) {
    co_await WaitForSeconds(waitTime);
    SceneManager::LoadScene("LoadLevelScene");
}

Routine GameData::Wait(float waitTime) { co_await WaitForSeconds(waitTime); }

GameObject* GameData::InstantiateLoading() {
    if (!loadingOverlayTemplate) {
        Log::Warning("GameData.InstantiateLoading: no loading overlay template is set");
        return nullptr;
    }
    return Instantiate(loadingOverlayTemplate.get());
}

void GameData::MoreGames() { Log::Info("MoreGame"); }
void GameData::Rate() { Log::Info("Rate"); }
void GameData::LoadChooseLevel() { SceneManager::LoadScene("ChooseLevel"); }
void GameData::LoadStartSurface() { SceneManager::LoadScene("StartSurface"); }

void GameData::ResetStatics() {
    // These values repeat the initial ones in the class declaration, so a change to one must be
    // made in both.
    isOnSound = true;
    isOnBgm = true;
    soundValue = 1.0f;
    bgmValue = 1.0f;
    isPC = true;
    isStop = false;
    gameTime = 30.0f;
    isGameOver = false;
    isWin = false;
    winGold = 20;
    winGilver = 10;
    winCopper = 5;
    currentLevel = 1;
    totalLevel = 20;
    isDebugVersioin = false;
    isEnglisgVersion = false;
    loadingOverlayTemplate = {};
}
