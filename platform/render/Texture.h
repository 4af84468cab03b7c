#pragma once
// Base of every picture the renderer can sample: textures in memory (Texture2D) and targets
// cameras draw into (RenderTexture). Materials, cameras and the canvas hold either through it.

#include "platform/render/GpuResource.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture : public Object {
    PLATFORM_OBJECT(Texture, Object)
public:
    Texture() = default;
    Texture(int width, int height) : m_width(width), m_height(height) {}
    ~Texture() override { gpu.Release(GpuKind::Texture); }

    int width() const { return m_width; }
    int height() const { return m_height; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    // Counts changes the GPU copy must follow (uploads, sizes, filter and wrap settings are
    // read at upload time).
    unsigned contentVersion() const { return m_contentVersion; }
    mutable GpuSlot gpu;

protected:
    void ContentChanged() { ++m_contentVersion; }
    int m_width = 0;
    int m_height = 0;
    unsigned m_contentVersion = 1;
};

}  // namespace platform
