#pragma once
// The settings of the editor's template replacement, and the pose copy it ends with: the new
// object takes the old one's place, sibling order and layout or pose.

#include "devtools/SceneObjectPrefabList.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Transform.h"

class SceneObjectPrefabReplace : public platform::Behaviour {
    PLATFORM_OBJECT(SceneObjectPrefabReplace, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> targetPrefab;
    platform::Ref<SceneObjectPrefabList> prefabList;
    bool usePrefabName = false;
    bool ignoreLocalScale = false;

    // A rectangle source copies its layout values onto a rectangle target (another target
    // takes the local position only).
    static void CopyTransformInfo(platform::Transform* source, platform::Transform* target, bool usePrefabName, bool ignoreLocalScale);
};
