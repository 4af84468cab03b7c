#pragma once
// An editing aid: collects every component of a named type under a list of roots, for the
// filters on the same object to narrow and the batch-edit tools to work on. Its operations are
// called by editor tools; nothing in the running game uses it, and nothing here is stored.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

class GameObjectSelector : public platform::Behaviour {
    PLATFORM_OBJECT(GameObjectSelector, platform::Behaviour)
public:
    enum class AssetType {
        All = 0,
        Scene = 1,
        Model = 2,
        Prefab = 3,
        Script = 4,
        AudioMixer = 5,
        AudioClip = 6,
        Mesh = 7,
        Material = 8,
        Shader = 9,
        Texture = 10,
        Sprite = 11,
        Font = 12,
        GUISkin = 13,
        AnimationClip = 14,
        RuntimeAnimatorController = 15,
        PhysicMaterial = 16,
    };

    std::string targetTypeName = "Transform";
    // The collection, narrowed in place by the filters.
    std::vector<platform::Ref<platform::Component>> results;
    bool includeInactive = true;
    std::vector<platform::Ref<platform::Transform>> roots;

    // Rebuilds the collection from the roots, in order; a root below another is searched again.
    void SearchType();

    // Filters of the editor's asset search: "t:object" for All, else "t:" and the value's name.
    static std::string GetFilterStr(AssetType targetType);
    // For a type by its full name ("Pallix.Widget.UITween" style): the name after its first ".",
    // with the script and scene-object types given their asset kinds; "t:", the name and a space.
    static std::string GetFilterStr(std::string_view typeFullName);
    template <class T>
    static std::string GetFilterStr() {
        return GetFilterStr(T::StaticType().name());
    }
    static bool IsSubAssetType(AssetType assetType);
    static bool IsSubAssetType(std::string_view typeFullName);
    template <class T>
    static bool IsSubAssetType() {
        return IsSubAssetType(T::StaticType().name());
    }
    // The name of an asset kind, or empty for a name that is not one.
    static std::string_view AssetTypeName(AssetType type);
    static bool AssetTypeFromName(std::string_view name, AssetType& out);

    static platform::Vector3 CheckMinPosiiton(const platform::Vector3& current, const platform::Vector3& min);
    static platform::Vector3 CheckMaxPosiiton(const platform::Vector3& current, const platform::Vector3& max);
    // Climbs from currentRoot until targetChild is that transform or below it; nullptr when they
    // share no ancestor, currentRoot itself when there is no child.
    static platform::Transform* GetRootParent(platform::Transform* currentRoot, platform::Transform* targetChild);
    static bool IsParentContain(const std::vector<platform::Ref<platform::Transform>>& list, const platform::Transform* targetTransform);
    // "Trees:3" with twelve children becomes "Trees:12"; "Trees" with two becomes "Trees:2".
    static void RenameWithChildCount(platform::GameObject* target);
    // The last child for an odd index, the first for an even one; nullptr without children.
    static platform::Transform* FirstOrLastChildren(platform::Transform* root, int index);
    static void SetParent(platform::Transform* current, platform::Transform* targetParent);

    void Reset() override;
};
