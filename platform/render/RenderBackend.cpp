/*
 * Keeps a process-wide list of live backends, found by serial number, and works out which
 * neighbouring draw items can share one call. A GpuSlot records a serial instead of a pointer, so
 * releasing it after its backend has gone finds nothing to destroy and merely resets the slot.
 * DrawRun extends a run item by item through DrawsTogether, and DrawCallCount steps through each
 * pass with it.
 */
#include "platform/render/RenderBackend.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

namespace {
// Backends alive now. Few and long-lived, so a plain list does.
std::vector<RenderBackend*>& Live() {
    // Built on first use, so a backend constructed during static initialisation still finds the
    // list ready.
    static std::vector<RenderBackend*> live;
    return live;
}
std::uint32_t g_nextSerial = 0;

// Exactly equal: the maths types' own comparisons allow for rounding, and a merged draw must
// look exactly like its parts.
template <class T>
bool Same(const T& a, const T& b) {
    // Compares bytes, so 0.0 and -0.0 count as different. That costs a merge but never changes the
    // picture.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// The increment comes first, so serials start at 1 and 0 stays free to mean no backend.
RenderBackend::RenderBackend() : m_serial(++g_nextSerial) { Live().push_back(this); }

RenderBackend::~RenderBackend() { std::erase(Live(), this); }

RenderBackend* RenderBackend::Find(std::uint32_t serial) {
    if (serial == 0) return nullptr;
    for (RenderBackend* b : Live())
        if (b->serial() == serial) return b;
    return nullptr;
}

bool SameDrawState(const DrawItem& a, const DrawItem& b) {
    return a.shader == b.shader && a.texture == b.texture && a.blend == b.blend && a.cull == b.cull && a.depthTest == b.depthTest &&
           a.depthWrite == b.depthWrite && a.screenSpace == b.screenSpace && a.scissor == b.scissor &&
           (!a.scissor || a.scissorRect == b.scissorRect) && a.stencil == b.stencil && a.alphaClip == b.alphaClip && Same(a.color, b.color) &&
           Same(a.mainTexST, b.mainTexST) && Same(a.model, b.model);
}

// first must be a valid item. Two adjoining quads in the same state return first + 2 with an
// indexCount of 12.
std::uint32_t DrawRun(const DrawList& list, std::uint32_t first, std::uint32_t end, std::uint32_t& indexCount) {
    const DrawItem& run = list.items[first];
    indexCount = run.indexCount;
    std::uint32_t k = first + 1;
    for (; k < end && DrawsTogether(run, run.firstIndex + indexCount, list.items[k]); ++k) indexCount += list.items[k].indexCount;
    return k;
}

int DrawCallCount(const DrawList& list) {
    int calls = 0;
    std::uint32_t count = 0;
    for (const DrawPass& pass : list.passes)
        for (std::uint32_t k = pass.firstItem, end = pass.firstItem + pass.itemCount; k < end; k = DrawRun(list, k, end, count)) ++calls;
    return calls;
}

void GpuSlot::Release(GpuKind kind) {
    if (RenderBackend* b = RenderBackend::Find(backend); b != nullptr && handle != 0) b->Destroy(kind, handle);
    *this = GpuSlot{};
}

}  // namespace platform
