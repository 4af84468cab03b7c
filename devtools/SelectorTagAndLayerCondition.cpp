/*
 * Tags are searched for words inside them, and layers are tested through IsInLayerMask. CullResult
 * applies the passes one after another to the same selection and leaves out those whose list is
 * empty or whose mask is 0, so an item has to get through each pass that runs.
 */
#include "devtools/SelectorTagAndLayerCondition.h"

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "platform/runtime/GameObject.h"

using namespace platform;
using BroadexMethodLibrary::BroadexMethod;

void SelectorTagAndLayerCondition::CullObjectByExceptTag(const std::string& word) {
    // An empty word is found in any tag and would remove all items.
    if (word.empty()) return;
    KeepOnly<Component>([&word](const Component& c) { return c.gameObject()->tag().find(word) == std::string::npos; });
}

void SelectorTagAndLayerCondition::CullObjectByExpectTag(const std::vector<std::string>& words) {
    KeepOnly<Component>([&words](const Component& c) {
        // Part of a tag is enough: "Play" matches "Player", but "play" does not.
        for (const std::string& w : words)
            if (c.gameObject()->tag().find(w) != std::string::npos) return true;
        return false;
    });
}

void SelectorTagAndLayerCondition::CullObjectByExceptLayer(int mask) {
    KeepOnly<Component>([mask](const Component& c) { return !BroadexMethod::IsInLayerMask(c.gameObject(), mask); });
}

void SelectorTagAndLayerCondition::CullObjectByExpectLayer(int mask) {
    KeepOnly<Component>([mask](const Component& c) { return BroadexMethod::IsInLayerMask(c.gameObject(), mask); });
}

void SelectorTagAndLayerCondition::CullResult() {
    if (Begin() == nullptr) return;
    for (const std::string& w : exceptTags) CullObjectByExceptTag(w);
    if (!expectTags.empty()) CullObjectByExpectTag(expectTags);
    // An item that matches both masks is removed by this pass, so except wins over expect.
    if (exceptLayers != 0) CullObjectByExceptLayer(exceptLayers);
    if (expectLayers != 0) CullObjectByExpectLayer(expectLayers);
}
