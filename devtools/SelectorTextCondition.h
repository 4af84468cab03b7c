#pragma once
// Narrows a selection of interface texts by their fonts and font styles.

#include <vector>

#include "devtools/SelectorCondition.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

class SelectorTextCondition : public SelectorCondition {
    PLATFORM_OBJECT(SelectorTextCondition, SelectorCondition)
public:
    std::vector<platform::Ref<platform::Font>> exceptFonts;
    std::vector<platform::Ref<platform::Font>> expectFonts;
    std::vector<platform::FontStyle> exceptFontsStyle;
    std::vector<platform::FontStyle> expectFontsStyle;

    void Reset() override { BindAs("Text"); }
    void CullResult() override;
    void CullObjectByExceptFont(const platform::Font* exceptFont);
    void CullObjectByExpectFont(const std::vector<platform::Ref<platform::Font>>& expectFontList);
    void CullObjectByExceptFontStyle(platform::FontStyle exceptStyle);
    // Items that are not texts stay in this pass.
    void CullObjectByExpectFontStyle(const std::vector<platform::FontStyle>& expectStyleList);
};
