/*
 * Flags the mesh renderers under a root and counts them, including ones flagged by an earlier
 * call; a null root counts 0.
 */
#include "platform/render/StaticBatchingUtility.h"

#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"

namespace platform {

int StaticBatchingUtility::Combine(GameObject* root) {
    if (root == nullptr) return 0;
    int n = 0;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
        r->isPartOfStaticBatch = true;
        ++n;
    }
    return n;
}

}  // namespace platform
