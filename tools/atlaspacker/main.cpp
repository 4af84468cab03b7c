// atlas-packer <folder of PNGs> <output path without extension>
// Writes <output>.sprites and <output>.atlas.png (see PackFolder.h).

#include <cstdio>
#include <string>

#include "tools/atlaspacker/PackFolder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: atlas-packer <folder of PNGs> <output path without extension>\n");
        return 2;
    }
    std::string error;
    if (!tools::PackFolder(tools::PackRequest{argv[1], argv[2]}, error)) {
        std::fprintf(stderr, "atlas-packer: %s\n", error.c_str());
        return 1;
    }
    std::printf("atlas-packer: %s.sprites\n", argv[2]);
    return 0;
}
