/*
 * Keeps one process-wide list of names in which an entry's index is both its id and its place in
 * the drawing order. Both Define and the reset put "Default" back at index 0, so lookups that fail
 * can fall back on it.
 */
#include "platform/render/SortingLayer.h"

#include "platform/runtime/World.h"

namespace platform {

namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    // Runs once, on the first use of the list, so the reset is registered a single time.
    static const bool reset = [] {
        World::AddStaticReset([] { Names().assign(1, "Default"); });
        return true;
    }();
    (void)reset;
    return names;
}
}  // namespace

void SortingLayer::Define(const std::vector<std::string>& namesAfterDefault) {
    auto& n = Names();
    n.assign(1, "Default");
    n.insert(n.end(), namesAfterDefault.begin(), namesAfterDefault.end());
}

int SortingLayer::NameToID(std::string_view name) {
    const auto& n = Names();
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    const auto& n = Names();
    return id >= 0 && id < static_cast<int>(n.size()) ? n[static_cast<std::size_t>(id)] : std::string();
}

int SortingLayer::GetLayerValueFromID(int id) { return id >= 0 && id < static_cast<int>(Names().size()) ? id : 0; }

}  // namespace platform
