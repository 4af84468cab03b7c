/*
 * Stands in for a graphics backend by counting calls and keeping the last draw list. Creating
 * raises both the live and upload counts, updating only the uploads, and destroying lowers the
 * live count.
 */
#include "platform/render/NullBackend.h"

namespace platform {

GpuHandle NullBackend::Next() {
    ++m_live;
    ++m_uploads;
    // Incremented before use, so the first handle is 1 and 0 stays free to mean none.
    return ++m_next;
}

GpuHandle NullBackend::CreateMesh(const MeshUpload&) { return Next(); }
void NullBackend::UpdateMesh(GpuHandle, const MeshUpload&) { ++m_uploads; }
GpuHandle NullBackend::CreateTexture(const TextureUpload&) { return Next(); }
void NullBackend::UpdateTexture(GpuHandle, const TextureUpload&) { ++m_uploads; }
GpuHandle NullBackend::CreateRenderTarget(int, int, bool) { return Next(); }

GpuHandle NullBackend::CreateShader(const ShaderSource& source, std::string& log) {
    if (!failShadersContaining.empty() && (source.vertex.find(failShadersContaining) != std::string::npos ||
                                           source.fragment.find(failShadersContaining) != std::string::npos)) {
        log = "0:1(1): error: refused by the null backend";
        return 0;
    }
    return Next();
}

void NullBackend::Destroy(GpuKind, GpuHandle handle) {
    // A refused shader has handle 0 and was not counted as live, so it must not lower the count.
    if (handle != 0) --m_live;
}

void NullBackend::Draw(const DrawList& list) {
    m_last = list;
    m_lastCalls = DrawCallCount(list);
    m_drawCalls += m_lastCalls;
}

bool NullBackend::ReadPixels(GpuHandle, const PixelRect&, Color32*) { return false; }

}  // namespace platform
