#pragma once
// The toolkit's one switch for the buttons' click sounds (the game's sound setting turns it).
// A click sound is an id of the game's sound table, played through the audio clip manager; a
// player set here takes its place (tests, tools). Off, clicks are silent.

#include <functional>
#include <string>

namespace platform {

class ClickSounds {
public:
    static bool enabled() { return s_enabled; }
    static void enabled(bool on) { s_enabled = on; }

    using Player = std::function<void(const std::string& soundId)>;
    static void SetPlayer(Player player) { Slot() = std::move(player); }
    static bool hasPlayer() { return static_cast<bool>(Slot()); }

    // Plays `soundId` while the switch is on; an empty id plays nothing.
    static void Play(const std::string& soundId);

    // Back to the state of a fresh run (on, the clip manager plays).
    static void ResetStatics() {
        s_enabled = true;
        Slot() = nullptr;
    }

private:
    static Player& Slot() {
        static Player player;
        return player;
    }
    static inline bool s_enabled = true;
};

}  // namespace platform
