#pragma once
// Music and sounds by id through the clip manager, obeying the music and sound switches of the
// run state. Every sound plays flat (no fall-off with distance), wherever it was started.

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class AudioObject;
}

class MySoundManager {
public:
    enum class BgmType { MainmenuBgm = 0, GameBgm = 1 };
    // The page-turn sound of the level select.
    static constexpr std::string_view fanYe = "fanYe";

    static MySoundManager* GetInstance();

    // Plays the chosen music while the music switch is on.
    void PlayBgm(BgmType type);
    // The main-menu music starts audioTime seconds in; the game music ignores it.
    void PlayBgm(BgmType type, float audioTime);
    // Stops the music whatever the switch says.
    void StopBgm();
    void PlaySound(const std::string& soundId);
    void PlaySound(const std::string& soundId, float dalayTime);
    void Check2DSound(platform::AudioObject* audio);

    static void ResetStatics();

private:
    inline static std::unique_ptr<MySoundManager> single;
    std::string mainmenuBgmStr = "mainmenuBgm";
    std::string gameBgmStr = "gameBgm";
};
