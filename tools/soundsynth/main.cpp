// Writes the game's sounds as Ogg Vorbis files: soundsynth <folder> [name...]
// (every sound, or only those named). Run through scripts/make-sounds.sh.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/soundsynth/OggWriter.h"
#include "tools/soundsynth/Sounds.h"

// Renders the chosen recipes one after another and encodes each into the folder, printing its
// length and size. A sound that cannot be written is reported and counted, and the rest still run;
// the exit status is then 1, while a missing folder argument gives 2.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundsynth <folder> [name...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int failed = 0;
    for (const auto& recipe : soundsynth::GameSounds()) {
        // With only the folder given, every recipe is wanted; otherwise a name must equal the
        // recipe's exactly, without the .ogg ending.
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i) wanted = wanted || recipe.file == argv[i];
        if (!wanted) continue;
        soundsynth::Buffer sound = recipe.make();
        const std::string path = (folder / (recipe.file + ".ogg")).string();
        std::string error;
        if (!soundsynth::WriteOggVorbis(path, sound.samples(), sound.rate(), recipe.quality, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failed;
            continue;
        }
        // The writer closed its file on returning, so the size read here is the final one.
        std::printf("%-12s %5.2f s  %7ju bytes\n", recipe.file.c_str(), sound.seconds(),
                    static_cast<std::uintmax_t>(std::filesystem::file_size(path)));
    }
    return failed == 0 ? 0 : 1;
}
