#pragma once
// A picture in memory: width, height and 8-bit RGBA pixels stored bottom row first (pixel
// (0, 0) is the lower-left corner), as the game's image code expects. Decoding and encoding of
// PNG and JPG go through stb. Textures made at run time belong to the world's asset store.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace platform {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D : public Texture {
    PLATFORM_OBJECT(Texture2D, Texture)
public:
    Texture2D() : Texture2D(2, 2) {}
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    // A texture owned by the current world's asset store (game code keeps a Ref to it).
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    TextureFormat format() const { return m_format; }
    bool isReadable() const { return true; }

    // Out-of-range coordinates clamp to the edge (repeat for Repeat wrap mode).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Bilinear sample at normalised coordinates.
    Color GetPixelBilinear(float u, float v) const;
    const std::vector<Color32>& GetPixels32() const { return m_pixels; }
    std::vector<Color> GetPixels() const;
    // Ignored (with an error line) unless the count matches width * height.
    void SetPixels32(const std::vector<Color32>& pixels);
    // Takes the pixels over without copying them (a video's pictures); `pixels` is left holding
    // the texture's previous ones, for reuse. Ignored (with an error line) unless the count matches.
    void SwapPixels32(std::vector<Color32>& pixels);
    void SetPixels(const std::vector<Color>& pixels);
    // Makes the pixels set since the last Apply the ones drawn (the GPU copy is refreshed the
    // next time the texture is drawn).
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false) { ContentChanged(); }
    // Copies pixels of the active render target (RenderTexture::active(), or the screen as drawn
    // so far this frame) into this texture with the source's lower left at (destX, destY). The
    // parts outside either are skipped. Call Apply to draw the result.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);
    bool Reinitialize(int width, int height);
    // Compresses the GPU copy. The backends keep 8-bit colour, so the picture stays as it is;
    // what is drawn is refreshed as by Apply.
    void Compress(bool highQuality) { ContentChanged(); }

    // Decodes PNG or JPG bytes into this texture (size and pixels replaced); false, texture
    // unchanged, for data stb cannot read.
    bool LoadImage(const std::vector<std::uint8_t>& data);
    std::vector<std::uint8_t> EncodeToPNG() const;
    // quality 1..100
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

private:
    int Index(int x, int y) const;
    TextureFormat m_format;
    std::vector<Color32> m_pixels;
};

}  // namespace platform
