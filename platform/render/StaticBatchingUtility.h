#pragma once
// Marks the static meshes under an object as combined for batched drawing. The draw list
// already groups opaque draws by shader and material, so the meshes are kept as they are (and
// may still be moved); the renderers only note that they were combined.

namespace platform {

class GameObject;

class StaticBatchingUtility {
public:
    // Every mesh renderer under `root` (itself included, inactive ones too); answers how many.
    static int Combine(GameObject* root);
};

}  // namespace platform
