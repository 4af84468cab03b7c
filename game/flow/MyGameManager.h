#pragma once
// The run state every screen and level object shares: the current level, the run flags (won,
// lost, may drive), the stars of this run, the stage targets of multi-stage levels, which
// vehicle drives each level, and the scene the loading scene opens next. One instance, made on
// first use and kept for the process; nothing of it is stored on the device.
//
// Every per-level table lookup goes through CurLevelIndex(), which keeps a level outside
// 1..24 (the win screen's next level after the last one asks for 25) from reading past a table.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class MyGameManager {
public:
    static constexpr int kLevelCount = 24;
    // The persisted key of the highest unlocked level, and the key prefix of each level's stars.
    static constexpr std::string_view levelStr = "level";
    static constexpr std::string_view levelGainStarStr = "levelGainStar";

    bool SliderTouchIsActive = true;
    bool IsBgmOn = true;
    bool IsSoundOn = true;
    bool IsComputeTime = true;
    bool isWin = false;
    bool isLose = false;
    bool isPause = false;
    bool isCanControll = true;
    int curLevelGainStarNum = 0;
    int curLevel = 1;
    bool touchMove = false;
    int residueGameTime = 0;
    int allGameTime = 0;
    std::vector<platform::Ref<platform::GameObject>> fiveCars;
    int curFiveCarIndex = 0;
    int curLevelTotalNum = 0;
    int targetIndex = 1;
    int targetCount = 0;
    std::vector<platform::Ref<platform::GameObject>> collectRubbishes;
    // Which vehicle drives each level: 1 the object tagged "Car", 2 the one tagged "Car02".
    std::array<int, kLevelCount> vedioIndex{1, 2, 2, 1, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2};
    std::string loadingSceneName;

    static MyGameManager* GetInstance();

    // Start, restart and next level all go through the loading scene, which resets the run.
    void GotoLoadingScene();
    void GotoLoadingLevelSelect();
    void GotoLoadingConver();
    void GotoLevelSelectScene();
    void GotoHelpScene();
    void GotoConverScene();
    void GotoGameScene();

    // Clears the run flags before a level; the level, the rubbish requirement and the times stay.
    void ResetGameData();
    void ReSetGameData();

    void PressMoreGamesBtn();
    void PressFbBtn();
    void PressTtBtn();
    void Shared(const std::string& drag);

    // Decided on the first read: a desktop build of the two big desktop systems, or a web build.
    bool isPC();

    // The current level as an index into the per-level tables (0 for level 1). A level outside
    // 1..24 is logged and read as the nearest one.
    int CurLevelIndex() const;
    // vedioIndex of the current level.
    int CurVehicleSlot() const { return vedioIndex[CurLevelIndex()]; }

    // The web sharer page Shared opens; a setting of the build.
    inline static std::string sharePageLink;

    static void ResetStatics();

private:
    inline static std::unique_ptr<MyGameManager> single;
    bool _isPc = false;
    bool _checkPlatform = true;
};
