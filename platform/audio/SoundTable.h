#pragma once
// The game's sounds by id, as the data file assets/Sounds/SoundTable.json lists them:
//
//   {"sounds": [
//     {"id": "gameBgm", "clip": "Sounds/gameBgm.ogg", "volume": 0.55, "music": true},
//     {"id": "carHit",  "clip": "Sounds/carHit.ogg",  "volume": 0.9}
//   ]}
//
// `clip` is a path under the assets folder; `volume` (0..1, default 1) scales what the caller
// asks for; music loops and sounds play once unless "loop" says otherwise.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SoundEntry {
    std::string id;
    std::string clip;
    float volume = 1.0f;
    bool music = false;
    bool loop = false;
};

class SoundTable {
public:
    // Reads the table's JSON text; entries with a missing id or clip, or an id seen before, are
    // left out with a line in `errors` naming the file and the entry. Nothing for text that is
    // not a table.
    static std::optional<SoundTable> Parse(std::string_view text, std::string_view fileName, std::vector<std::string>& errors);

    const SoundEntry* Find(std::string_view id) const;
    std::vector<SoundEntry> entries;
};

}  // namespace platform
