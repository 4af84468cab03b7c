/*
 * The passes compare names through ContainsAny, which upper-cases both sides. CullResult runs them
 * on one selection in the order parent, except, expect, and leaves out a list that is empty. One
 * except word that is found removes the item, while one expect word that is found is enough to
 * keep it.
 */
#include "devtools/SelectorNameCondition.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace {

std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, so the bytes are passed as unsigned
    // char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool ContainsAny(const std::string& name, const std::vector<std::string>& words) {
    const std::string upper = Upper(name);
    for (const std::string& w : words)
        if (upper.find(Upper(w)) != std::string::npos) return true;
    return false;
}

}  // namespace

void SelectorNameCondition::CullObjectByParentName(const std::vector<std::string>& keyWords) {
    KeepOnly<Component>([&keyWords](const Component& c) {
        // Only the direct parent is looked at, not the ancestors above it.
        const Transform* parent = c.transform()->parent();
        return parent == nullptr || ContainsAny(parent->gameObject()->name(), keyWords);
    });
}

void SelectorNameCondition::CullObjectByExceptName(const std::string& word) {
    // An empty word is found in any name and would remove all items.
    if (word.empty()) return;
    KeepOnly<Component>([&word](const Component& c) { return !ContainsAny(c.gameObject()->name(), {word}); });
}

void SelectorNameCondition::CullObjectByExpectName(const std::vector<std::string>& words) {
    KeepOnly<Component>([&words](const Component& c) { return ContainsAny(c.gameObject()->name(), words); });
}

void SelectorNameCondition::CullResult() {
    if (Begin() == nullptr) return;
    if (!parentKeyWords.empty()) CullObjectByParentName(parentKeyWords);
    for (const std::string& w : selfExceptWords) CullObjectByExceptName(w);
    if (!selfExpectWords.empty()) CullObjectByExpectName(selfExpectWords);
}
