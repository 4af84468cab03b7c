#pragma once
// The toolkit's one switch for the buttons' click sounds (the game's sound setting turns it),
// and the hook through which a click sound is played: the game wires it to its audio clip
// manager, which plays sounds by id. Off, or with nothing wired, clicks are silent.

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
    static void Play(const std::string& soundId) {
        if (!s_enabled || soundId.empty() || !Slot()) return;
        Slot()(soundId);
    }

    // Back to the state of a fresh run (on, nothing wired).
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
