#pragma once
// Narrows a selection by the names of the items' objects and of their parents, ignoring case.

#include <string>
#include <vector>

#include "devtools/SelectorCondition.h"

class SelectorNameCondition : public SelectorCondition {
    PLATFORM_OBJECT(SelectorNameCondition, SelectorCondition)
public:
    std::vector<std::string> parentKeyWords;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;

    void CullResult() override;
    // Items without a parent stay.
    void CullObjectByParentName(const std::vector<std::string>& keyWords);
    void CullObjectByExceptName(const std::string& word);
    void CullObjectByExpectName(const std::vector<std::string>& words);
};
