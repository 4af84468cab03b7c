/*
 * Keeps the size, the created flag and the GPU handle in step: changing the size drops the GPU
 * side first, and Create asks the current render system's backend for a handle. The active target
 * is held by that render system, not here.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/render/AssetStore.h"
#include "platform/render/RenderSystem.h"

namespace platform {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(std::max(1, width), std::max(1, height)), m_depth(std::max(0, depth)), m_format(format) {}

RenderTexture* RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    return AssetStore::Current().Adopt(std::make_unique<RenderTexture>(width, height, depth, format));
}

void RenderTexture::width(int value) {
    value = std::max(1, value);
    // Compared after clamping, so setting 0 on a texture 1 wide changes nothing and keeps its GPU
    // side.
    if (value == m_width) return;
    Release();
    m_width = value;
}

void RenderTexture::height(int value) {
    value = std::max(1, value);
    if (value == m_height) return;
    Release();
    m_height = value;
}

bool RenderTexture::Create() {
    // Without a render system or backend there is no handle to ask for, so the texture simply
    // counts as created.
    if (RenderSystem* rs = RenderSystem::CurrentOrNull(); rs != nullptr && rs->backend() != nullptr)
        m_created = rs->TextureHandle(this) != 0;
    else
        m_created = true;
    return m_created;
}

void RenderTexture::Release() {
    m_created = false;
    gpu.Release(GpuKind::Texture);
    ContentChanged();
}

RenderTexture* RenderTexture::active() {
    RenderSystem* rs = RenderSystem::CurrentOrNull();
    return rs != nullptr ? rs->activeTarget() : nullptr;
}

void RenderTexture::active(RenderTexture* value) { RenderSystem::Current().activeTarget(value); }

}  // namespace platform
