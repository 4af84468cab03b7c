/*
 * Gathers components by type name from a list of root transforms, and supplies static helpers for
 * asset filters, bounds, hierarchy searches and renaming. SearchType is the part that works on the
 * object's state: it empties results, then appends what each root yields, so the order follows
 * roots. The helpers keep no state between calls. Those that take a type name cut it at its first
 * dot and compare the rest with one table of asset kinds, which also serves to turn a kind back
 * into its name.
 */
#include "devtools/GameObjectSelector.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "core/BroadexMethodLibrary/ExtensionMethod.h"
#include "platform/base/Log.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;
using BroadexMethodLibrary::BroadexMethod;

namespace {

// Indexed by the value of AssetType, so the order here must follow the enum.
constexpr std::array<std::string_view, 17> kAssetTypeNames{
    "All",      "Scene",   "Model",  "Prefab", "Script",  "AudioMixer",    "AudioClip",
    "Mesh",     "Material", "Shader", "Texture", "Sprite", "Font",          "GUISkin",
    "AnimationClip", "RuntimeAnimatorController", "PhysicMaterial"};

// Cuts at the first dot, not the last: "Game.UI.Button" gives "UI.Button". A name without a dot
// comes back whole.
std::string_view AfterFirstDot(std::string_view name) {
    const std::size_t dot = name.find('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// A whole number with an optional sign and white space around it.
bool IsWholeNumber(std::string_view text) {
    // The cast is needed because isspace is undefined for negative char values, which bytes of
    // non-ASCII text can be.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // Rejects blank text and a lone sign; " -12 " passes, while "- 12" fails on the inner space.
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void GameObjectSelector::Reset() { roots.emplace_back(transform()); }

void GameObjectSelector::SearchType() {
    results.clear();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        Transform* root = roots[i].get();
        // An empty slot is reported with its index and skipped, so the other roots are still
        // searched.
        if (root == nullptr) {
            Log::Error("Null Root Item Elemnt At Index" + std::to_string(i), static_cast<const Object*>(gameObject()));
            continue;
        }
        for (Ref<Component>& c : BroadexMethod::GetComponentsInChildren(root->gameObject(), targetTypeName, includeInactive))
            results.push_back(std::move(c));
    }
}

std::string_view GameObjectSelector::AssetTypeName(AssetType type) {
    // A negative value wraps to a huge index, so the one comparison rejects both ends of the
    // range.
    const auto i = static_cast<std::size_t>(type);
    return i < kAssetTypeNames.size() ? kAssetTypeNames[i] : std::string_view();
}

bool GameObjectSelector::AssetTypeFromName(std::string_view name, AssetType& out) {
    for (std::size_t i = 0; i < kAssetTypeNames.size(); ++i)
        if (kAssetTypeNames[i] == name) {
            out = static_cast<AssetType>(i);
            return true;
        }
    return false;
}

std::string GameObjectSelector::GetFilterStr(AssetType targetType) {
    if (targetType == AssetType::All) return "t:object";
    return "t:" + std::string(AssetTypeName(targetType));
}

// "Game.GameObject" gives "t:Prefab " and "Game.Mesh" gives "t:Mesh "; a name that matches nothing
// is passed through as it is.
std::string GameObjectSelector::GetFilterStr(std::string_view typeFullName) {
    std::string name(AfterFirstDot(typeFullName));
    AssetType known;
    if (!AssetTypeFromName(name, known)) {
        if (name == "Behaviour")  // the base of every script component
            name = "Script";
        else if (name == "GameObject")
            name = "Prefab";
    }
    return "t:" + name + " ";
}

bool GameObjectSelector::IsSubAssetType(AssetType assetType) {
    return assetType == AssetType::Mesh || assetType == AssetType::Sprite || assetType == AssetType::AnimationClip;
}

bool GameObjectSelector::IsSubAssetType(std::string_view typeFullName) {
    AssetType type;
    // The order matters: type is unset until the lookup succeeds, and && keeps it from being read
    // before then.
    return AssetTypeFromName(AfterFirstDot(typeFullName), type) && IsSubAssetType(type);
}

// Works on each axis separately, so the result may be neither input: (1, 5, 2) and (3, 4, 2) give
// (1, 4, 2).
Vector3 GameObjectSelector::CheckMinPosiiton(const Vector3& current, const Vector3& min) {
    return Vector3(std::min(current.x, min.x), std::min(current.y, min.y), std::min(current.z, min.z));
}

Vector3 GameObjectSelector::CheckMaxPosiiton(const Vector3& current, const Vector3& max) {
    return Vector3(std::max(current.x, max.x), std::max(current.y, max.y), std::max(current.z, max.z));
}

Transform* GameObjectSelector::GetRootParent(Transform* currentRoot, Transform* targetChild) {
    if (targetChild == nullptr) return currentRoot;
    for (Transform* t = currentRoot; t != nullptr; t = t->parent())
        if (t == targetChild || BroadexMethodLibrary::ExtensionMethod::HasChildNode(t, targetChild)) return t;
    return nullptr;
}

bool GameObjectSelector::IsParentContain(const std::vector<Ref<Transform>>& list, const Transform* targetTransform) {
    // Starts at the transform itself, so being listed counts as being contained. A null target
    // gives false, and empty list entries never match.
    for (const Transform* t = targetTransform; t != nullptr; t = t->parent())
        for (const Ref<Transform>& entry : list)
            if (entry.get() == t) return true;
    return false;
}

void GameObjectSelector::RenameWithChildCount(GameObject* target) {
    if (target == nullptr) return;
    std::string name = target->name();
    // Removes an old count before the new one is added. Text after the colon must be a whole
    // number, so "Row:x" with five children becomes "Row:x:5". The test for position 0 ends the
    // loop there; at - 1 would wrap round and restart the search from the end.
    for (std::size_t at = name.rfind(':'); at != std::string::npos; at = at == 0 ? std::string::npos : name.rfind(':', at - 1)) {
        if (at + 1 < name.size() && IsWholeNumber(std::string_view(name).substr(at + 1))) {
            name.resize(at);
            break;
        }
    }
    target->name(name + ":" + std::to_string(target->transform()->childCount()));
}

Transform* GameObjectSelector::FirstOrLastChildren(Transform* root, int index) {
    if (root == nullptr || root->childCount() == 0) return nullptr;
    // Compared with 0 rather than 1 because the remainder of a negative odd index is -1.
    return index % 2 != 0 ? root->GetChild(static_cast<int>(root->childCount()) - 1) : root->GetChild(0);
}

void GameObjectSelector::SetParent(Transform* current, Transform* targetParent) {
    if (current != nullptr) current->SetParent(targetParent, true);
}
