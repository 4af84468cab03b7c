/*
 * Searches object trees for components by type name, builds hierarchy paths, tests layer masks,
 * groups digits and compares names by locale. The public searches check the root and the type name
 * once, then hand over to recursive helpers that rely on both being valid. The name comparison
 * backs the sorting template in the header and falls back to byte order when no collator can be
 * used.
 */
#include "core/BroadexMethodLibrary/BroadexMethod.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "platform/base/Log.h"

using namespace platform;

namespace BroadexMethodLibrary {

int CompareNamesForCulture(const std::string& a, const std::string& b) {
    // One collator per thread and locale: making one is far dearer than a comparison.
    thread_local std::unique_ptr<icu::Collator> collator;
    // Remembers which locale the collator was made for, so a change of the default locale is
    // noticed on the next call and the collator is rebuilt.
    thread_local std::string collatorLocale;
    const char* locale = icu::Locale::getDefault().getName();
    if (!collator || collatorLocale != locale) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getDefault(), status));
        collatorLocale = locale;
        // A failed creation leaves no collator, so this call falls back to byte order and the next
        // one tries again.
        if (U_FAILURE(status)) collator.reset();
    }
    if (!collator) return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = collator->compareUTF8(a, b, status);
    if (U_FAILURE(status)) return a.compare(b);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

namespace {
// Adds the object's own match before descending, which gives parents ahead of their children. The
// names come from a live root, so go is not tested here.
void CollectComponents(GameObject* go, std::string_view typeName, bool includeInactive, std::vector<Ref<Component>>& out) {
    if (!go->activeInHierarchy() && !includeInactive) return;
    if (Component* c = go->GetComponent(typeName)) out.emplace_back(c);
    Transform* t = go->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        CollectComponents(t->GetChild(static_cast<int>(i))->gameObject(), typeName, includeInactive, out);
}

// Depth-first: the whole subtree of the first child is searched before the second child, and the
// first match ends the search at every level.
Component* FindComponent(GameObject* go, std::string_view typeName, bool includeInactive) {
    if (!go->activeInHierarchy() && !includeInactive) return nullptr;
    if (Component* c = go->GetComponent(typeName)) return c;
    Transform* t = go->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (Component* c = FindComponent(t->GetChild(static_cast<int>(i))->gameObject(), typeName, includeInactive)) return c;
    return nullptr;
}
}  // namespace

std::vector<Ref<Component>> BroadexMethod::GetComponentsInChildren(GameObject* root, std::string_view typeName,
                                                                  bool includeInactive) {
    std::vector<Ref<Component>> result;
    if (typeName.empty()) {
        Log::Error(std::string(typeName) + "is NUll");
        return result;
    }
    if (!Object::IsAlive(root)) return result;
    CollectComponents(root, typeName, includeInactive, result);
    return result;
}

Component* BroadexMethod::GetComponentInChildren(GameObject* root, std::string_view targetTypeName, bool includeInactive) {
    if (!Object::IsAlive(root)) return nullptr;
    if (!root->activeInHierarchy() && !includeInactive) return nullptr;  // tested before the name
    if (targetTypeName.empty()) {
        Log::Error(std::string(targetTypeName) + "is NUll");
        return nullptr;
    }
    return FindComponent(root, targetTypeName, includeInactive);
}

bool BroadexMethod::IsInLayerMask(const GameObject* obj, int layerMask) {
    if (!Object::IsAlive(obj)) return false;
    // Any set bit counts: layer 31 is the sign bit, and a "greater than zero" test would drop it.
    const std::uint32_t bit = 1u << static_cast<unsigned>(obj->layer());
    return (bit & static_cast<std::uint32_t>(layerMask)) != 0;
}

std::string BroadexMethod::GetPath(const Transform* current, bool containRoot) {
    if (!Object::IsAlive(current)) return std::string();
    std::string result;
    const Transform* parent = current->parent();
    // Recurses to the ancestors first, so names are joined from the top down. A parent without a
    // parent of its own is the root: for A > B > C, C gives "B/C" without the root and "A/B/C"
    // with it.
    if (parent != nullptr && (containRoot || parent->parent() != nullptr)) result = GetPath(parent, containRoot) + "/";
    return result + current->gameObject()->name();
}

std::string BroadexMethod::ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                             const std::string& targetSeparatedString) {
    // A count of zero would divide by zero below, so such calls return the text unchanged.
    if (targetSeparatedCount <= 0 || targetString.empty()) return targetString;
    const std::size_t dot = targetString.rfind('.');
    // Grouping stops at the last dot: "12345.678" has its boundary at 5, and without a dot the
    // whole text is grouped.
    const std::size_t boundary = dot == std::string::npos ? targetString.size() : dot;
    // Characters, not bytes: a character is a UTF-8 lead byte and the continuation bytes after it,
    // so "€123" groups as "€,123" and no separator lands inside a character.
    auto startsCharacter = [&](std::size_t i) { return (static_cast<unsigned char>(targetString[i]) & 0xC0) != 0x80; };
    std::size_t characters = 0;
    for (std::size_t i = 0; i < boundary; ++i) characters += startsCharacter(i) ? 1 : 0;
    const auto count = static_cast<std::size_t>(targetSeparatedCount);
    std::string out;
    out.reserve(targetString.size() + characters / count * targetSeparatedString.size());
    // Counts the characters from the current one to the boundary, including itself.
    std::size_t fromRight = characters;
    for (std::size_t i = 0; i < boundary; ++i) {
        if (startsCharacter(i)) {
            // With "1234567" and 3, fromRight is 6 at "2" and 3 at "5", so separators go in front
            // of those two. The test on i keeps one from leading the text, as "123" starts with
            // fromRight at 3.
            if (i > 0 && fromRight % count == 0) out += targetSeparatedString;
            --fromRight;
        }
        out += targetString[i];
    }
    // The dot and everything after it are copied untouched; without a dot this appends nothing.
    out.append(targetString, boundary, std::string::npos);
    return out;
}

}  // namespace BroadexMethodLibrary
