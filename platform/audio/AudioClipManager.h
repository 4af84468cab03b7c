#pragma once
// Sounds and music by string id, as the game's scripts play them: AudioClipManager::Play("win").
// The ids, their clips and default volumes come from the sound table (SoundTable.h), read from
// assets/Sounds/SoundTable.json on first use.
//
// - Play starts a sound on an AudioObject of its own and answers it, or nullptr when nothing
//   plays. Several sounds of one id may ring at once.
// - PlayMusic replaces the music that is playing. Asking for the music that is already playing
//   (no start offset) keeps it going, so screens that each start their music on entry do not
//   restart it; a start offset restarts it there.
// - Delays count real seconds (see AudioSystem), so they run on while the game is paused.
// - An id missing from the table logs one warning per id and plays nothing; a clip that cannot
//   be loaded logs one error naming the file and the id, and that id plays nothing from then on.
//
// Sounds and music live under one object kept across scene loads, so a sound started just
// before a scene switch is heard to its end.

#include <string>
#include <string_view>

#include "platform/audio/SoundTable.h"

namespace platform {

class AudioObject;

class AudioClipManager {
public:
    static constexpr std::string_view kTablePath = "Sounds/SoundTable.json";

    static AudioObject* Play(std::string_view id, float volume = 1.0f, float delay = 0.0f);
    static AudioObject* PlayMusic(std::string_view id, float volume = 1.0f, float delay = 0.0f, float startTime = 0.0f);
    // False when no music was playing.
    static bool StopMusic();
    static AudioObject* currentMusic();

    static bool IsKnown(std::string_view id);
    // Uses `table` for the current world instead of the file (tests, tools).
    static void UseTable(SoundTable table);
    static const SoundTable& table();
};

}  // namespace platform
