#pragma once
// The game's sounds and music, each a recipe for the synthesiser.

#include <string>
#include <vector>

#include "tools/soundsynth/Synth.h"

namespace soundsynth {

struct Recipe {
    std::string file;   // written as <file>.ogg
    float quality;      // Vorbis quality
    Buffer (*make)();
};

const std::vector<Recipe>& GameSounds();

}  // namespace soundsynth
