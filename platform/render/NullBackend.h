#pragma once
// A backend that draws nothing: for tests and runs that need no pixels. It hands out handles,
// counts what it was given and keeps a copy of the last draw list, so tests can see what a
// frame would have drawn (which items, in which order, with which state).

#include <cstddef>

#include "platform/render/RenderBackend.h"

namespace platform {

class NullBackend : public RenderBackend {
public:
    const char* name() const override { return "null"; }

    GpuHandle CreateMesh(const MeshUpload& mesh) override;
    void UpdateMesh(GpuHandle handle, const MeshUpload& mesh) override;
    GpuHandle CreateTexture(const TextureUpload& texture) override;
    void UpdateTexture(GpuHandle handle, const TextureUpload& texture) override;
    GpuHandle CreateRenderTarget(int width, int height, bool depth) override;
    GpuHandle CreateShader(const ShaderSource& source, std::string& log) override;
    void Destroy(GpuKind kind, GpuHandle handle) override;
    void Draw(const DrawList& list) override;
    bool ReadPixels(GpuHandle target, const PixelRect& area, Color32* out) override;

    const DrawList& lastList() const { return m_last; }
    // Draw calls so far and in the last list, as a backend that joins runs of items with the
    // same state (DrawRun) makes them.
    int drawCalls() const { return m_drawCalls; }
    int lastDrawCalls() const { return m_lastCalls; }
    // Objects made and updated so far, and those still alive.
    int uploads() const { return m_uploads; }
    int live() const { return m_live; }
    // Shaders whose source contains this text fail, as a driver would refuse them.
    std::string failShadersContaining;

private:
    GpuHandle Next();
    DrawList m_last;
    GpuHandle m_next = 0;
    int m_drawCalls = 0;
    int m_lastCalls = 0;
    int m_uploads = 0;
    int m_live = 0;
};

}  // namespace platform
