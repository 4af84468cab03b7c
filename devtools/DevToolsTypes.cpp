/*
 * Describes the developer tools' classes to the shared type registry, so that the listed fields
 * and methods can be found by name. RegisterDevToolsTypes is the entry point: it has the game's
 * types registered first, then adds the selector group, the batch-edit group and a few single
 * tools. Each string is a lookup key and the member pointer beside it the target. The compiler
 * checks the pointer but not the string, so a member can be renamed freely in code while a changed
 * string breaks lookups under the former key.
 */
#include "devtools/DevToolsTypes.h"

#include "devtools/ControllerLoader.h"
#include "devtools/GameObjectSelector.h"
#include "devtools/LevelItemsQuickReplace.h"
#include "devtools/MaterialReplace.h"
#include "devtools/MultiplePrefabsManager.h"
#include "devtools/RectTransformInfoViewer.h"
#include "devtools/SceneObjectPrefabList.h"
#include "devtools/SceneObjectPrefabReplace.h"
#include "devtools/SearchLocalTransform.h"
#include "devtools/SetEnglishVersion.h"
#include "devtools/ShowFPS.h"
#include "devtools/NetBitStream.h"
#include "devtools/SelectorComponentCondition.h"
#include "devtools/SelectorEditorFlagCondition.h"
#include "devtools/SelectorImageCondition.h"
#include "devtools/SelectorMeshFilterCondition.h"
#include "devtools/SelectorNameCondition.h"
#include "devtools/SelectorRendererCondition.h"
#include "devtools/SelectorTagAndLayerCondition.h"
#include "devtools/SelectorTextCondition.h"
#include "devtools/SelectorTransformCondition.h"
#include "game/GameTypes.h"
#include "platform/runtime/TypeBuilder.h"

using namespace platform;

namespace {

// Covers the selector, the enum of asset kinds and the conditions that narrow a selection. A new
// condition class needs its own entry here to be known to the registry.
void RegisterSelector(TypeRegistry& r) {
    // These pairs must agree with the enum in GameObjectSelector.h and with the order of
    // kAssetTypeNames in GameObjectSelector.cpp, so a new kind means changing all three. Material,
    // for one, is 8 here, 8 in the enum and element 8 of the array.
    r.Enum<GameObjectSelector::AssetType>(
        "AssetType", {{"All", 0},          {"Scene", 1},    {"Model", 2},    {"Prefab", 3},         {"Script", 4},     {"AudioMixer", 5},
                      {"AudioClip", 6},    {"Mesh", 7},     {"Material", 8}, {"Shader", 9},         {"Texture", 10},   {"Sprite", 11},
                      {"Font", 12},        {"GUISkin", 13}, {"AnimationClip", 14}, {"RuntimeAnimatorController", 15}, {"PhysicMaterial", 16}});
    // The results list is not registered: it is working state that SearchType clears and refills
    // from the three fields given here.
    r.Type<GameObjectSelector>()
        .Field("targetTypeName", &GameObjectSelector::targetTypeName)
        .Field("includeInactive", &GameObjectSelector::includeInactive)
        .Field("roots", &GameObjectSelector::roots)
        .Method("SearchType", &GameObjectSelector::SearchType);
    // targetSelector and the two cull methods are listed once, on this entry; the condition
    // entries that follow name just the fields particular to them.
    r.Type<SelectorCondition>()
        .Field("targetSelector", &SelectorCondition::targetSelector)
        .Method("CullResult", &SelectorCondition::CullResult)
        .Method("CullResultWithResearch", &SelectorCondition::CullResultWithResearch);
    // The keys repeat the members' spelling, "Matetrial" included. Correcting a string alone would
    // make lookups under the present key fail.
    r.Type<SelectorRendererCondition>()
        .Field("exceptMaterials", &SelectorRendererCondition::exceptMaterials)
        .Field("expectMaterials", &SelectorRendererCondition::expectMaterials)
        .Field("exceptTextures", &SelectorRendererCondition::exceptTextures)
        .Field("expectTextures", &SelectorRendererCondition::expectTextures)
        .Field("exceptShaders", &SelectorRendererCondition::exceptShaders)
        .Field("expectShaders", &SelectorRendererCondition::expectShaders)
        .Field("requireSingleMatetrial", &SelectorRendererCondition::requireSingleMatetrial)
        .Field("requireMultiMatetrial", &SelectorRendererCondition::requireMultiMatetrial)
        .Field("texturePropertyName", &SelectorRendererCondition::texturePropertyName);
    // selfExceptWords and selfExpectWords also occur on SelectorNameCondition. The entries do not
    // share anything: each key is chained to its own type and points at that class's own member.
    r.Type<SelectorMeshFilterCondition>()
        .Field("exceptMeshs", &SelectorMeshFilterCondition::exceptMeshs)
        .Field("expectMeshs", &SelectorMeshFilterCondition::expectMeshs)
        .Field("selfExceptWords", &SelectorMeshFilterCondition::selfExceptWords)
        .Field("selfExpectWords", &SelectorMeshFilterCondition::selfExpectWords)
        .Field("requireSingleSubMesh", &SelectorMeshFilterCondition::requireSingleSubMesh)
        .Field("requireMultiSubMesh", &SelectorMeshFilterCondition::requireMultiSubMesh);
    r.Type<SelectorImageCondition>()
        .Field("exceptSprites", &SelectorImageCondition::exceptSprites)
        .Field("expectSprites", &SelectorImageCondition::expectSprites);
    r.Type<SelectorTextCondition>()
        .Field("exceptFonts", &SelectorTextCondition::exceptFonts)
        .Field("expectFonts", &SelectorTextCondition::expectFonts);
    r.Type<SelectorNameCondition>()
        .Field("parentKeyWords", &SelectorNameCondition::parentKeyWords)
        .Field("selfExceptWords", &SelectorNameCondition::selfExceptWords)
        .Field("selfExpectWords", &SelectorNameCondition::selfExpectWords);
    r.Type<SelectorTagAndLayerCondition>()
        .Field("exceptTags", &SelectorTagAndLayerCondition::exceptTags)
        .Field("expectTags", &SelectorTagAndLayerCondition::expectTags)
        .Field("exceptLayers", &SelectorTagAndLayerCondition::exceptLayers)
        .Field("expectLayers", &SelectorTagAndLayerCondition::expectLayers);
    r.Type<SelectorComponentCondition>()
        .Field("targetComponentName", &SelectorComponentCondition::targetComponentName)
        .Field("expectComponent", &SelectorComponentCondition::expectComponent);
    r.Type<SelectorTransformCondition>()
        .Field("targetValue", &SelectorTransformCondition::targetValue)
        .Field("flag", &SelectorTransformCondition::flag);
    // No member is listed, so the registry learns of the type itself and nothing more from this
    // entry.
    r.Type<SelectorEditorFlagCondition>();
}

// Covers the tools that change or inspect many scene objects. Some entries, such as
// SceneObjectPrefabReplace and LevelItemsQuickReplace, list fields only; an operation on them
// needs a Method line before it can be found by name.
void RegisterBatchEdit(TypeRegistry& r) {
    r.Type<MaterialReplace>()
        .Field("oldMaterials", &MaterialReplace::oldMaterials)
        .Field("newMaterials", &MaterialReplace::newMaterials)
        .Field("selector", &MaterialReplace::selector)
        .Method("Replace", &MaterialReplace::Replace);
    // oldStrings and newStrings are registered as two independent fields, like oldMaterials and
    // newMaterials above; nothing in the registration ties their lengths or order together.
    r.Type<SearchLocalTransform>()
        .Field("trackActiveValue", &SearchLocalTransform::trackActiveValue)
        .Field("targetList", &SearchLocalTransform::targetList)
        .Field("childPathList", &SearchLocalTransform::childPathList)
        .Field("oldStrings", &SearchLocalTransform::oldStrings)
        .Field("newStrings", &SearchLocalTransform::newStrings)
        .Method("FreshPathList", &SearchLocalTransform::FreshPathList)
        .Method("SearchLocal", &SearchLocalTransform::SearchLocal)
        .Method("SearchLocalAndKeepPosition", &SearchLocalTransform::SearchLocalAndKeepPosition);
    r.Type<SceneObjectPrefabList>().Field("prefabs", &SceneObjectPrefabList::prefabs).Method("SortPrefabList", &SceneObjectPrefabList::SortPrefabList);
    r.Type<SceneObjectPrefabReplace>()
        .Field("targetPrefab", &SceneObjectPrefabReplace::targetPrefab)
        .Field("prefabList", &SceneObjectPrefabReplace::prefabList)
        .Field("usePrefabName", &SceneObjectPrefabReplace::usePrefabName)
        .Field("ignoreLocalScale", &SceneObjectPrefabReplace::ignoreLocalScale);
    r.Type<RectTransformInfoViewer>()
        .Field("targetRect", &RectTransformInfoViewer::targetRect)
        .Method("SetHorizontalToParentAnchor", &RectTransformInfoViewer::SetHorizontalToParentAnchor)
        .Method("SetVerticalToParentAnchor", &RectTransformInfoViewer::SetVerticalToParentAnchor)
        .Method("SetAllAnchorToParentAnchor", &RectTransformInfoViewer::SetAllAnchorToParentAnchor);
    r.Type<MultiplePrefabsManager>();
    // "seperated" is part of the keys as well as of the member names, so both halves of a line
    // have to be considered when either is respelled.
    r.Type<LevelItemsQuickReplace>()
        .Field("seperatedInstance", &LevelItemsQuickReplace::seperatedInstance)
        .Field("seperatedPrefab", &LevelItemsQuickReplace::seperatedPrefab)
        .Field("truckInstance", &LevelItemsQuickReplace::truckInstance)
        .Field("truckPrefab", &LevelItemsQuickReplace::truckPrefab);
}

}  // namespace

void RegisterDevToolsTypes() {
    // A plain flag with no lock around its later use, so calls must come from one thread at a
    // time.
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that comes back here during registration returns at
    // once instead of recursing. It also means that a registration broken off midway is not
    // repeated by a later call.
    done = true;
    // Comes first because tools refer to game classes: ControllerLoader's two fields, for example,
    // hold references to CraneJib and Shovels.
    RegisterGameTypes();
    auto& r = TypeRegistry::Instance();
    RegisterSelector(r);
    RegisterBatchEdit(r);
    // The remaining tools belong to neither group and are registered directly; NetBitStream has no
    // listed members.
    r.Type<NetBitStream>();
    r.Type<ShowFPS>().Field("f_UpdateInterval", &ShowFPS::f_UpdateInterval).Field("fpsText", &ShowFPS::fpsText);
    r.Type<ControllerLoader>().Field("craneJib", &ControllerLoader::craneJib).Field("shovels", &ControllerLoader::shovels);
    r.Type<SetEnglishVersion>().Field("sprite", &SetEnglishVersion::sprite);
}
