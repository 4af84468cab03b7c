// font-maker <face.ttf> <output path without extension> [--size N] [--ranges 32-126,160-255]
//            [--padding N] [--pixels-per-unit N]
// Writes <output>.font and <output>.atlas.png (see MakeFont.h).

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tools/fontmaker/MakeFont.h"

namespace {
// Replaces the ranges in `r`: "32-126,160-255" becomes two pairs, and a single character must be
// written as "65-65". On false `r.ranges` may be empty or half filled, so the caller must not use
// it.
bool ParseRanges(const std::string& text, tools::FontRequest& r) {
    r.ranges.clear();
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const auto dash = part.find('-');
        if (dash == std::string::npos) return false;
        const long a = std::strtol(part.substr(0, dash).c_str(), nullptr, 10);
        const long b = std::strtol(part.substr(dash + 1).c_str(), nullptr, 10);
        // 0x10FFFF is the last Unicode code point; the check also keeps the casts below within
        // char32_t.
        if (a < 0 || b < a || b > 0x10FFFF) return false;
        r.ranges.emplace_back(static_cast<char32_t>(a), static_cast<char32_t>(b));
    }
    return !r.ranges.empty();
}
}  // namespace

// Exit code 2 means a command line that cannot be used, 1 that the font was not made, 0 success.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: font-maker <face.ttf> <output path without extension> [--size N] [--ranges A-B,...] [--padding N] [--pixels-per-unit N]\n");
        return 2;
    }
    tools::FontRequest r;
    r.face = argv[1];
    r.output = argv[2];
    // Options come in pairs of key and value; a key left alone at the end is caught by the check
    // below.
    for (int i = 3; i < argc; i += 2) {
        const std::string key = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "font-maker: %s needs a value\n", key.c_str());
            return 2;
        }
        const std::string value = argv[i + 1];
        // Text that is no number reads as 0: the size check after the loop refuses that, while 0
        // pixels per unit makes MakeFont use the size.
        if (key == "--size") r.size = std::atoi(value.c_str());
        else if (key == "--padding") r.padding = std::atoi(value.c_str());
        else if (key == "--pixels-per-unit") r.pixelsPerUnit = static_cast<float>(std::atof(value.c_str()));
        else if (key == "--ranges") {
            if (!ParseRanges(value, r)) {
                std::fprintf(stderr, "font-maker: ranges are first-last character codes, comma separated\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "font-maker: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (r.size <= 0 || r.size > 512) {
        std::fprintf(stderr, "font-maker: the size is 1 to 512 pixels\n");
        return 2;
    }
    std::string error;
    if (!tools::MakeFont(r, error)) {
        std::fprintf(stderr, "font-maker: %s\n", error.c_str());
        return 1;
    }
    std::printf("font-maker: %s.font\n", argv[2]);
    return 0;
}
