#pragma once
// Named layers that order transparent drawing (sprites first of all): a renderer on a later
// layer draws over one on an earlier layer, whatever their distances. "Default" (id 0) always
// exists; the game defines the others in order once at start-up.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayer {
public:
    // Replaces the layers after "Default" with these, in drawing order; ids are 1, 2, ...
    static void Define(const std::vector<std::string>& namesAfterDefault);
    // 0 ("Default") for an unknown name.
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    // Position in the drawing order.
    static int GetLayerValueFromID(int id);
};

}  // namespace platform
