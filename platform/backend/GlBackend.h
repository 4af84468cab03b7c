#pragma once
// The OpenGL 3.3 core backend (through libepoxy). It needs a current context, made by
// GameWindow on an SDL2 window or on the offscreen driver, and draws the renderer's list as it
// stands, keeping the last state it set so that runs of items with the same program, texture
// and blending cost only their own uniforms and draw call, and drawing runs of stream items
// with the same state as one call (DrawRun).

#include <cstdint>
#include <memory>

#include "platform/render/RenderBackend.h"

namespace platform {

class GlBackend : public RenderBackend {
public:
    GlBackend();
    ~GlBackend() override;

    const char* name() const override { return "opengl"; }

    GpuHandle CreateMesh(const MeshUpload& mesh) override;
    void UpdateMesh(GpuHandle handle, const MeshUpload& mesh) override;
    GpuHandle CreateTexture(const TextureUpload& texture) override;
    void UpdateTexture(GpuHandle handle, const TextureUpload& texture) override;
    GpuHandle CreateRenderTarget(int width, int height, bool depth) override;
    GpuHandle CreateShader(const ShaderSource& source, std::string& log) override;
    void Destroy(GpuKind kind, GpuHandle handle) override;
    void Draw(const DrawList& list) override;
    bool ReadPixels(GpuHandle target, const PixelRect& area, Color32* out) override;

    // What the driver calls itself ("llvmpipe ...").
    std::string rendererName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace platform
