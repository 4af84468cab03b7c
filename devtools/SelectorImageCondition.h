/*
 * Drops images that show an excluded sprite and, when expected sprites are listed, those that show
 * none of them.
 */
#pragma once
// Narrows a selection of interface images by their sprites.

#include <vector>

#include "devtools/SelectorCondition.h"
#include "platform/render/Sprite.h"

class SelectorImageCondition : public SelectorCondition {
    PLATFORM_OBJECT(SelectorImageCondition, SelectorCondition)
public:
    std::vector<platform::Ref<platform::Sprite>> exceptSprites;
    // An empty list sets no limit. A sprite in both lists is dropped, because exclusion runs
    // first.
    std::vector<platform::Ref<platform::Sprite>> expectSprites;

    void Reset() override { BindAs("Image"); }
    void CullResult() override;
    void CullObjectByExceptSprite(const platform::Sprite* exceptSprite);
    void CullObjectByExpectSprite(const std::vector<platform::Ref<platform::Sprite>>& expectSpriteList);
};
