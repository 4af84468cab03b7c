#pragma once
// Re-targets a list of object references to the objects at the same relative paths below this
// object (say after a vehicle's body was replaced): record the paths, then look them up again,
// with words of the paths replaced on the way, copying each old target's pose and, when asked,
// its active state onto the object found.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class SearchLocalTransform : public platform::Behaviour {
    PLATFORM_OBJECT(SearchLocalTransform, platform::Behaviour)
public:
    bool trackActiveValue = false;
    std::vector<platform::Ref<platform::Transform>> targetList;
    std::vector<std::string> childPathList;
    std::vector<std::string> oldStrings;
    std::vector<std::string> newStrings;

    void FreshPathList();
    void SearchLocal() { CheckItemPath(false); }
    void SearchLocalAndKeepPosition() { CheckItemPath(true); }
    void CheckItemPath(bool keepOldPositon);
    // Re-targets one reference; true (with the path it used) when a child was found.
    static bool CheckTransform(platform::Ref<platform::Transform>& checkTarget, std::string& transformPath,
                               platform::Transform* targetParent, const std::vector<std::string>& oldStrings,
                               const std::vector<std::string>& newStrings, bool keepOldPositon, bool trackActiveValue);
    // The path below parentNode, or "" for an entry that is not below it.
    static std::string GetChildPath(const platform::Transform* parentNode, const platform::Transform* childNode);
};
