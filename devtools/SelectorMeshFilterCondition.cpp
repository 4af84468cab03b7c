/*
 * Each pass hands KeepOnly a test on one mesh filter, and CullResult runs the passes in turn on
 * the same selection, so a filter has to get through each pass that runs. A filter without a mesh
 * is a normal case here: it counts as having an empty name and no sub-meshes.
 */
#include "devtools/SelectorMeshFilterCondition.h"

using namespace platform;

namespace {

std::string MeshName(const MeshFilter& f) { return f.sharedMesh() != nullptr ? f.sharedMesh()->name() : std::string(); }
int SubMeshes(const MeshFilter& f) { return f.sharedMesh() != nullptr ? f.sharedMesh()->subMeshCount() : 0; }

}  // namespace

void SelectorMeshFilterCondition::CullSubMeshArrayLength() {
    if (requireSingleSubMesh == requireMultiSubMesh) return;
    const bool single = requireSingleSubMesh;
    // Single means at most one, so a filter without a mesh (0 sub-meshes) passes as single and
    // fails as multi.
    KeepOnly<MeshFilter>([single](const MeshFilter& f) { return single ? SubMeshes(f) <= 1 : SubMeshes(f) > 1; });
}

void SelectorMeshFilterCondition::CullObjectByExceptMesh(const Mesh* m) {
    KeepOnly<MeshFilter>([m](const MeshFilter& f) { return f.sharedMesh() != m; });
}

void SelectorMeshFilterCondition::CullObjectByExpectMesh(const std::vector<Ref<Mesh>>& list) {
    KeepOnly<MeshFilter>([&list](const MeshFilter& f) {
        for (const Ref<Mesh>& m : list)
            if (m.get() == f.sharedMesh()) return true;
        return false;
    });
}

void SelectorMeshFilterCondition::CullObjectByExceptWord(const std::string& word) {
    // find reports position 0 for an empty word in any name, so without this return such an entry
    // would remove every filter.
    if (word.empty()) return;
    KeepOnly<MeshFilter>([&word](const MeshFilter& f) { return MeshName(f).find(word) == std::string::npos; });
}

void SelectorMeshFilterCondition::CullObjectByExpectWords(const std::vector<std::string>& words) {
    KeepOnly<MeshFilter>([&words](const MeshFilter& f) {
        for (const std::string& w : words)
            if (MeshName(f).find(w) != std::string::npos) return true;
        return false;
    });
}

void SelectorMeshFilterCondition::CullResult() {
    if (Begin() == nullptr) return;
    CullSubMeshArrayLength();
    for (const Ref<Mesh>& m : exceptMeshs) CullObjectByExceptMesh(m.get());
    // An empty list matches no mesh at all, so it is taken as "no demand" instead of being run.
    if (!expectMeshs.empty()) CullObjectByExpectMesh(expectMeshs);
    for (const std::string& w : selfExceptWords) CullObjectByExceptWord(w);
    if (!selfExpectWords.empty()) CullObjectByExpectWords(selfExpectWords);
}
