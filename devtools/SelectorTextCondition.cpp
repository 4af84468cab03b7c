/*
 * CullResult narrows by font first and by style second, each time with except before expect and by
 * exact match. Three of the passes give KeepOnly a test, while the expect pass for styles erases
 * from the selector's results itself and so has to check targetSelector on its own.
 */
#include "devtools/SelectorTextCondition.h"

#include <algorithm>

using namespace platform;

void SelectorTextCondition::CullObjectByExceptFont(const Font* f) {
    KeepOnly<Text>([f](const Text& t) { return t.font() != f; });
}

void SelectorTextCondition::CullObjectByExpectFont(const std::vector<Ref<Font>>& list) {
    KeepOnly<Text>([&list](const Text& t) {
        // A null entry in the list matches a text without a font.
        for (const Ref<Font>& f : list)
            if (f.get() == t.font()) return true;
        return false;
    });
}

void SelectorTextCondition::CullObjectByExceptFontStyle(FontStyle style) {
    KeepOnly<Text>([style](const Text& t) { return t.fontStyle != style; });
}

void SelectorTextCondition::CullObjectByExpectFontStyle(const std::vector<FontStyle>& list) {
    GameObjectSelector* selector = targetSelector.get();
    if (selector == nullptr) return;
    std::erase_if(selector->results, [&list](const Ref<Component>& c) {
        const auto* t = dynamic_cast<const Text*>(c.get());
        // The cast gives null for empty entries and for other components; the test is then false
        // and erase_if leaves them in.
        return t != nullptr && std::find(list.begin(), list.end(), t->fontStyle) == list.end();
    });
}

void SelectorTextCondition::CullResult() {
    if (Begin() == nullptr) return;
    for (const Ref<Font>& f : exceptFonts) CullObjectByExceptFont(f.get());
    if (!expectFonts.empty()) CullObjectByExpectFont(expectFonts);
    for (FontStyle s : exceptFontsStyle) CullObjectByExceptFontStyle(s);
    // With an empty list find would fail for each text and all texts would be erased.
    if (!expectFontsStyle.empty()) CullObjectByExpectFontStyle(expectFontsStyle);
}
