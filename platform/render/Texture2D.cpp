/*
 * Holds a picture's pixels in memory and moves them between single-pixel access, whole arrays,
 * image files and the render target. The content version that the GPU copy follows rises in Apply,
 * Compress, Reinitialize and LoadImage, so SetPixel, the array setters and ReadPixels need an
 * Apply afterwards. m_pixels keeps exactly width times height entries, which the index arithmetic
 * relies on.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/AssetStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool)
    : Texture(std::max(1, width), std::max(1, height)), m_format(format) {
    // A new texture reads as half-transparent grey until the game writes it.
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Color32(205, 205, 205, 205));
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    return AssetStore::Current().Adopt(std::make_unique<Texture2D>(width, height, format, mipChain));
}

// Turns a coordinate pair into an index into the bottom-first rows. Both mirror modes clamp here,
// just as Clamp does.
int Texture2D::Index(int x, int y) const {
    auto wrap = [this](int v, int n) {
        // The second modulo is for negative values, whose remainder is negative in C++: with n =
        // 4, -1 stays -1, becomes 3 and stays 3.
        if (wrapMode == TextureWrapMode::Repeat) return ((v % n) + n) % n;
        return std::clamp(v, 0, n - 1);
    };
    return wrap(y, m_height) * m_width + wrap(x, m_width);
}

Color Texture2D::GetPixel(int x, int y) const { return m_pixels[static_cast<std::size_t>(Index(x, y))]; }

void Texture2D::SetPixel(int x, int y, const Color& c) {
    // Writes outside the texture are dropped whatever the wrap mode, unlike reads, which wrap or
    // clamp.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<std::size_t>(y * m_width + x)] = Color32(c);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half positions, hence the 0.5: with a width of 4, u = 0.5 gives 1.5, an
    // even mix of columns 1 and 2.
    float fx = u * static_cast<float>(m_width) - 0.5f;
    float fy = v * static_cast<float>(m_height) - 0.5f;
    // A plain cast would round -0.5 up to 0 and make the weight negative; floor gives -1 and 0.5,
    // and GetPixel wraps or clamps the -1.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color a = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(m_pixels.size());
    for (const auto& p : m_pixels) out.push_back(p);
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != m_pixels.size()) {
        Log::Error("SetPixels32 called with invalid number of pixels in the array");
        return;
    }
    m_pixels = pixels;
}

void Texture2D::SwapPixels32(std::vector<Color32>& pixels) {
    if (pixels.size() != m_pixels.size()) {
        Log::Error("SwapPixels32 called with invalid number of pixels in the array");
        return;
    }
    m_pixels.swap(pixels);
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != m_pixels.size()) {
        Log::Error("SetPixels called with invalid number of pixels in the array");
        return;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) m_pixels[i] = Color32(pixels[i]);
}

bool Texture2D::Reinitialize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32());
    ContentChanged();
    return true;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& data) {
    if (data.empty()) return false;
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load_thread(1);  // our rows run bottom first
    // Asking for 4 channels gives RGBA whatever the file holds, which the copy of 4 bytes per
    // pixel below depends on. The members change only after decoding has succeeded.
    unsigned char* px = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &n, 4);
    if (px == nullptr) return false;
    m_width = w;
    m_height = h;
    m_pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::memcpy(m_pixels.data(), px, m_pixels.size() * 4);
    stbi_image_free(px);
    ContentChanged();
    return true;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool) {
    RenderSystem* rs = RenderSystem::CurrentOrNull();
    RenderTexture* target = RenderTexture::active();
    const int tw = target != nullptr ? target->width() : Screen::width();
    const int th = target != nullptr ? target->height() : Screen::height();
    // Offsets k along each axis where both the source pixel (s + k, inside the target) and the
    // destination pixel (d + k, inside this texture) exist.
    auto span = [](int s, int d, int n, int targetSize, int ownSize, int& lo, int& hi) {
        // Example: s = -2, d = 3, n = 10, targetSize = 100 and ownSize = 8 give lo = 2 and hi = 5,
        // so source pixels 0 to 2 land on 5 to 7.
        lo = std::max({0, -s, -d});
        hi = std::min({n, targetSize - s, ownSize - d});
    };
    const int sx = static_cast<int>(std::floor(source.xMin())), sy = static_cast<int>(std::floor(source.yMin()));
    // The size is rounded on its own, so a source 4 wide that starts at 2.7 still reads 4 columns,
    // from column 2.
    const int w = static_cast<int>(std::lround(source.xMax() - source.xMin()));
    const int h = static_cast<int>(std::lround(source.yMax() - source.yMin()));
    int kx0, kx1, ky0, ky1;
    span(sx, destX, w, tw, m_width, kx0, kx1);
    span(sy, destY, h, th, m_height, ky0, ky1);
    if (kx1 <= kx0 || ky1 <= ky0) {
        Log::Error("Texture2D.ReadPixels: the area to read lies outside the render target or the texture");
        return;
    }
    const int x0 = sx + kx0, y0 = sy + ky0;
    destX += kx0;
    destY += ky0;
    const int x1 = sx + kx1, y1 = sy + ky1;
    const PixelRect area{x0, y0, x1 - x0, y1 - y0};
    // The read goes to a tightly packed buffer first, so a read that fails leaves the texture as
    // it was.
    std::vector<Color32> read(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    if (rs == nullptr || !rs->ReadPixels(target, area, read.data())) return;
    // Copied row by row because the area's rows are area.width long while the texture's are
    // m_width long.
    for (int row = 0; row < area.height; ++row)
        std::copy_n(read.begin() + static_cast<std::ptrdiff_t>(row) * area.width, area.width,
                    m_pixels.begin() + static_cast<std::ptrdiff_t>(destY + row) * m_width + destX);
}

namespace {
// Write callback for stb, which may deliver one image in several pieces, so each piece is added to
// the end of the vector in `context`.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    // Image files start with the top row and m_pixels with the bottom one. The flip is a setting
    // inside stb rather than an argument, so both encoders set it before they write.
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(AppendBytes, &out, m_width, m_height, 4, m_pixels.data(), m_width * 4);
    return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    std::vector<std::uint8_t> out;
    stbi_flip_vertically_on_write(1);
    // stb leaves the alpha out of a JPG. The clamp also keeps out 0, which stb would take as its
    // own default quality.
    stbi_write_jpg_to_func(AppendBytes, &out, m_width, m_height, 4, m_pixels.data(), std::clamp(quality, 1, 100));
    return out;
}

}  // namespace platform
