#pragma once
// Narrows a selection by the items' tags (words, case counts) and layers (masks).

#include <string>
#include <vector>

#include "devtools/SelectorCondition.h"

class SelectorTagAndLayerCondition : public SelectorCondition {
    PLATFORM_OBJECT(SelectorTagAndLayerCondition, SelectorCondition)
public:
    std::vector<std::string> exceptTags;
    std::vector<std::string> expectTags;
    int exceptLayers = 0;
    int expectLayers = 0;

    void CullResult() override;
    void CullObjectByExceptTag(const std::string& word);
    void CullObjectByExpectTag(const std::vector<std::string>& words);
    void CullObjectByExceptLayer(int layerMask);
    void CullObjectByExpectLayer(int layerMask);
};
