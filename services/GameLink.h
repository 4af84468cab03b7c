#pragma once
// What the services ask of the game itself: the run's level, the level count and the road
// through the loading scene, the active scene's name and quitting. The game fills these in when
// its types are registered; until then they answer neutrally (level 0, no level, nothing
// happens), so the services stand on their own in tests.

#include <functional>
#include <string>

struct GameLink {
    std::function<int()> curLevel;
    std::function<void(int)> setCurLevel;
    // Number of levels of the game (the last level's number).
    std::function<int()> levelCount;
    std::function<void()> gotoLoadingScene;
    std::function<void()> gotoLoadingLevelSelect;
    std::function<std::string()> currentSceneName;
    std::function<void()> quitGame;

    static GameLink& Current();

    int CurLevel() const { return curLevel ? curLevel() : 0; }
    void SetCurLevel(int level) const {
        if (setCurLevel) setCurLevel(level);
    }
    int LevelCount() const { return levelCount ? levelCount() : 0; }
    void GotoLoadingScene() const {
        if (gotoLoadingScene) gotoLoadingScene();
    }
    void GotoLoadingLevelSelect() const {
        if (gotoLoadingLevelSelect) gotoLoadingLevelSelect();
    }
    std::string CurrentSceneName() const { return currentSceneName ? currentSceneName() : std::string(); }
    void QuitGame() const {
        if (quitGame) quitGame();
    }
};

inline GameLink& GameLink::Current() {
    static GameLink link;
    return link;
}
