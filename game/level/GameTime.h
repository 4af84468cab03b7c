#pragma once
// The level's countdown: every level has its base time plus 200 s (450 s in all, shown as 07
// and 30). It ticks once a second of game time, so it stands still while play is stopped, and
// when it reaches zero in a level that is neither won nor lost the level is lost.
//
// The count may go below zero while a win is being shown (the main space leaves it running);
// the texts then show the negative values with the sign first ("00" and "-01" a second after).

#include <array>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class TextMesh;
}

class GameTime : public platform::Behaviour {
    PLATFORM_OBJECT(GameTime, platform::Behaviour)
public:
    platform::Ref<platform::TextMesh> timeText_min;
    platform::Ref<platform::TextMesh> timeText_sec;

    // The countdown tick, called by name every second.
    void UpdateTimeText();
    // A file self-test: writes a small file in the temporary cache folder, reads it back, logs
    // what it read and deletes it. Nothing calls it.
    void Test007();

    int secondsLeft() const { return gameTime; }

    void Start() override;

private:
    void ShowTime();

    int gameTime = 0;
    int adjustTime = 200;
    std::array<int, 30> gameTimes = [] {
        std::array<int, 30> t{};
        t.fill(250);
        return t;
    }();
};
