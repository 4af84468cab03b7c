#pragma once
// A picture cameras draw into instead of the screen, which materials and the canvas can then
// show, and ReadPixels can copy back. The GPU side is made when it is first drawn into (or by
// Create) and dropped by Release or when the texture goes.

#include "platform/render/Texture.h"

namespace platform {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, Default = 7 };

class RenderTexture : public Texture {
    PLATFORM_OBJECT(RenderTexture, Texture)
public:
    RenderTexture() : RenderTexture(256, 256, 24) {}
    // depth: bits of the depth buffer (0, 16 or 24; anything above 0 gives one).
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);

    // A render texture owned by the current world's asset store.
    static RenderTexture* Create(int width, int height, int depth = 24,
                                 RenderTextureFormat format = RenderTextureFormat::Default);

    int depth() const { return m_depth; }
    RenderTextureFormat format() const { return m_format; }
    // Changing the size of a created texture releases it; the next use makes it anew.
    void width(int value);
    void height(int value);
    using Texture::height;
    using Texture::width;

    // Asks for the GPU side now (it is otherwise made on first use); true when it exists.
    bool Create();
    bool IsCreated() const { return m_created; }
    void Release();

    // The target that ReadPixels reads and that draws without a camera target go to; null is
    // the screen. Belongs to the current world.
    static RenderTexture* active();
    static void active(RenderTexture* value);


private:
    int m_depth;
    RenderTextureFormat m_format;
    bool m_created = false;
};

}  // namespace platform
