/*
 * The fields hold the conditions and CullResult applies them together, while each pass can also be
 * called alone with its own argument.
 */
#pragma once
// Narrows a selection of mesh filters by their meshes, their meshes' names and sub-mesh counts.

#include <string>
#include <vector>

#include "devtools/SelectorCondition.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

class SelectorMeshFilterCondition : public SelectorCondition {
    PLATFORM_OBJECT(SelectorMeshFilterCondition, SelectorCondition)
public:
    // A null entry removes the filters that have no mesh.
    std::vector<platform::Ref<platform::Mesh>> exceptMeshs;
    std::vector<platform::Ref<platform::Mesh>> expectMeshs;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;
    // Works only while it differs from requireMultiSubMesh; with both set or both unset the count
    // is not tested.
    bool requireSingleSubMesh = false;
    bool requireMultiSubMesh = false;

    void Reset() override { BindAs("MeshFilter"); }
    void CullResult() override;

    void CullSubMeshArrayLength();
    void CullObjectByExceptMesh(const platform::Mesh* exceptMesh);
    void CullObjectByExpectMesh(const std::vector<platform::Ref<platform::Mesh>>& expectMeshList);
    void CullObjectByExceptWord(const std::string& word);
    void CullObjectByExpectWords(const std::vector<std::string>& words);
};
