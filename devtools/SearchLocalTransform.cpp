/*
 * Records where each target lies below this object, then finds the objects at those paths again.
 * FreshPathList has to run while the references still point below this object; once they point
 * elsewhere, CheckItemPath hands each one to CheckTransform. targetList and childPathList are
 * paired by position. A path is stored back with its words replaced, so a later run starts from
 * the new wording.
 */
#include "devtools/SearchLocalTransform.h"

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "core/BroadexMethodLibrary/ExtensionMethod.h"
#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;
using BroadexMethodLibrary::BroadexMethod;
using BroadexMethodLibrary::ExtensionMethod;

namespace {

bool AtOrBelow(const Transform* root, const Transform* t) { return t == root || ExtensionMethod::HasChildNode(root, t); }

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text would match at every position.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so replacing "a" with "aa" comes to an end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

}  // namespace

std::string SearchLocalTransform::GetChildPath(const Transform* parentNode, const Transform* childNode) {
    if (parentNode == nullptr || childNode == nullptr || !AtOrBelow(parentNode, childNode)) return "";
    const std::string full = BroadexMethod::GetPath(childNode, true);
    // The added 1 skips the separator. If the paths are Root/Truck and Root/Truck/Body, the cut is
    // 11 and "Body" remains; for the parent itself the cut lies past the end.
    const std::size_t cut = BroadexMethod::GetPath(parentNode, true).size() + 1;
    return cut < full.size() ? full.substr(cut) : std::string();
}

void SearchLocalTransform::FreshPathList() {
    childPathList.clear();
    for (const Ref<Transform>& entry : targetList) childPathList.push_back(GetChildPath(transform(), entry.get()));
}

bool SearchLocalTransform::CheckTransform(Ref<Transform>& checkTarget, std::string& transformPath, Transform* targetParent,
                                          const std::vector<std::string>& oldStrings, const std::vector<std::string>& newStrings,
                                          bool keepOldPositon, bool trackActiveValue) {
    Transform* old = checkTarget.get();
    // A reference already at or below the new parent is left alone, so running the lookup twice
    // does not copy a pose onto its own object.
    if (old == nullptr || targetParent == nullptr || AtOrBelow(targetParent, old)) return false;
    std::string path = transformPath;
    // Each pair works on the result of the one before, and a missing partner deletes the word. Old
    // Door, Left with the single new word Gate turns LeftDoor into LeftGate and then into Gate.
    for (std::size_t i = 0; i < oldStrings.size(); ++i) ReplaceAll(path, oldStrings[i], i < newStrings.size() ? newStrings[i] : std::string());
    Transform* found = path.empty() ? nullptr : targetParent->Find(path);
    if (found == nullptr) {
        Log::Error(targetParent->gameObject()->name() + " Can not find " + path, static_cast<const Object*>(targetParent->gameObject()));
        return false;
    }
    if (!keepOldPositon) {
        found->localPosition(old->localPosition());
        found->localRotation(old->localRotation());
        found->localScale(old->localScale());
    }
    if (trackActiveValue) found->gameObject()->SetActive(old->gameObject()->activeSelf());
    // The reference and its path change together and only after a find, so a failed lookup leaves
    // both as they were and can be repeated.
    checkTarget = found;
    transformPath = path;
    return true;
}

void SearchLocalTransform::CheckItemPath(bool keepOldPositon) {
    // With different lengths the pairing by position is lost, so no entry is touched.
    if (childPathList.size() != targetList.size()) {
        Log::Error("Error Path List Count", static_cast<const Object*>(gameObject()));
        return;
    }
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        std::string path = childPathList[i];
        if (CheckTransform(targetList[i], path, transform(), oldStrings, newStrings, keepOldPositon, trackActiveValue)) childPathList[i] = path;
    }
}
