#pragma once
// The state of the first-generation front end, all of it class-wide. Its stop flag is also read
// by the physics add-ons, which freeze vehicles while a first-generation menu stops play.
//
// Nothing of it lives on an object, so it is a plain class: its routines run on whichever
// behaviour starts them (StartCoroutine(GameData::WaitAndLoadLevel(2))).

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

class GameData {
public:
    inline static bool isOnSound = true;
    inline static bool isOnBgm = true;
    inline static float soundValue = 1.0f;
    inline static float bgmValue = 1.0f;
    inline static bool isPC = true;
    inline static bool isStop = false;
    inline static float gameTime = 30.0f;
    inline static bool isGameOver = false;
    inline static bool isWin = false;
    inline static int winGold = 20;
    inline static int winGilver = 10;
    inline static int winCopper = 5;
    inline static int currentLevel = 1;
    inline static int totalLevel = 20;
    inline static bool isDebugVersioin = false;
    inline static bool isEnglisgVersion = false;
    inline static platform::Ref<platform::GameObject> loadingOverlayTemplate;

    // 3 when gameTime reaches winGold, 2 for winGilver, 1 for winCopper, else 0.
    static int Grade();

    static void Reset();
    // Also switches the sprite toolkit's button click sounds.
    static void SetSound(bool isOn);
    // Waits on game time, then loads the first-generation level scene.
    static platform::Routine WaitAndLoadLevel(float waitTime);
    static platform::Routine Wait(float waitTime);
    static platform::GameObject* InstantiateLoading();
    static void MoreGames();
    static void Rate();
    static void LoadChooseLevel();
    static void LoadStartSurface();

    static void ResetStatics();
};
