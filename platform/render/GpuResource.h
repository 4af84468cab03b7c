#pragma once
// How engine data finds its copy on the GPU. Meshes, textures, render textures and shaders
// keep a GpuSlot: which backend made their copy, the backend's handle for it and the data
// version it was made from. The renderer compares the version with the data's own and
// uploads again only when they differ; nothing is uploaded until something is drawn with it.
// When the data goes, its slot gives the copy back to the backend that made it, if that
// backend still exists (backends may go before or after the assets of a world).

#include <cstdint>

namespace platform {

// A backend's name for one of its objects; 0 is none.
using GpuHandle = std::uint32_t;

enum class GpuKind : std::uint8_t { Mesh, Texture, Shader };

struct GpuSlot {
    std::uint32_t backend = 0;  // serial of the backend that made the copy; 0: none yet
    GpuHandle handle = 0;
    std::uint32_t version = 0;  // data version the copy holds
    bool failed = false;        // the backend refused it (a shader that did not compile)

    bool HeldBy(std::uint32_t serial) const { return backend == serial && serial != 0; }
    // Gives the copy back to its backend and empties the slot.
    void Release(GpuKind kind);
};

}  // namespace platform
