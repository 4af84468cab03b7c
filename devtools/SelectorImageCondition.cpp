/*
 * Makes one pass for each excluded sprite, then at most one for the expected ones. An item that is
 * not an image goes in whichever pass comes first.
 */
#include "devtools/SelectorImageCondition.h"

#include "platform/ui/Image.h"

using namespace platform;

void SelectorImageCondition::CullObjectByExceptSprite(const Sprite* s) {
    KeepOnly<Image>([s](const Image& i) { return i.sprite() != s; });
}

void SelectorImageCondition::CullObjectByExpectSprite(const std::vector<Ref<Sprite>>& list) {
    KeepOnly<Image>([&list](const Image& i) {
        for (const Ref<Sprite>& s : list)
            if (s.get() == i.sprite()) return true;
        return false;
    });
}

void SelectorImageCondition::CullResult() {
    if (Begin() == nullptr) return;
    // An empty entry here drops the images that have no sprite.
    for (const Ref<Sprite>& s : exceptSprites) CullObjectByExceptSprite(s.get());
    if (!expectSprites.empty()) CullObjectByExpectSprite(expectSprites);
}
