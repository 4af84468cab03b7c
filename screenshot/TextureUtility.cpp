/*
 * Works out capture sizes and builds new textures by processing pixel arrays on the CPU. The
 * picture makers share one path: fill or copy a Color32 array, write it with SetPixels32 into a
 * texture from CreateTexture, then call Apply. Scaling fills the array through SampleBilinear;
 * stamping asks GetIndex where a logo pixel lands and CaculateCombineColor how it mixes. Arrays
 * run row by row with y growing upward, and LengthIndex turns a column and row into an offset.
 * Source textures are read and never written.
 */
#include "screenshot/TextureUtility.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/device/Screen.h"

using namespace platform;

namespace MobileScreenshot {

namespace {

// The renderer's bilinear filter (texel centres at half pixels), with the edges clamped:
// sampling at a pixel's lower-left corner reaches half a pixel past the left and bottom edges,
// and repeating there would bleed the opposite edge of the picture in.
Color SampleBilinear(const Texture2D& t, float u, float v) {
    const std::vector<Color32>& px = t.GetPixels32();
    const int W = t.width(), H = t.height();
    const float fx = u * static_cast<float>(W) - 0.5f, fy = v * static_cast<float>(H) - 0.5f;
    // floor, not a plain cast, keeps the weights between 0 and 1 left of the first texel centre.
    // With W = 4 and u = 0, fx is -0.5, so x0 is -1 and tx is 0.5; both columns clamp to 0 and
    // give the edge pixel. A cast would give x0 = 0 and tx = -0.5, which extrapolates.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [&](int x, int y) -> Color {
        return px[static_cast<std::size_t>(std::clamp(y, 0, H - 1) * W + std::clamp(x, 0, W - 1))];
    };
    const Color a = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    const Color b = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

}  // namespace

Vector2 TextureUtility::GetFitScreenshotSize(const Vector2& initSize) {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float s = std::max(screen.x, screen.y);
    const float m = std::max(initSize.x, initSize.y);
    Vector2 size = screen;
    if (m < s) {
        // The cast drops the part of a step left over, so the result never overshoots the request.
        // For a 1080 x 1920 screen and a request of 1000 x 1000, m / s is about 0.52, which is 10
        // whole steps, so f is 0.5 and the size 540 x 960.
        const float f = static_cast<float>(static_cast<int>(m / s / 0.05f)) * 0.05f;
        size = screen * f;
    }
    // Each side is cut by itself, so the aspect ratio can shift slightly: 540 x 960 becomes 536 x
    // 960.
    size.x = static_cast<float>(static_cast<int>(size.x * 0.125f) * 8);
    size.y = static_cast<float>(static_cast<int>(size.y * 0.125f) * 8);
    Log::Info(Format::Composite("Screen Size ({0}, {1}), Target Size ({2}, {3})", Screen::width(), Screen::height(),
                                static_cast<int>(size.x), static_cast<int>(size.y)));
    return size;
}

Texture2D* TextureUtility::ScaleTexture(const Texture2D* source, int targetWidth, int targetHeight) {
    if (source == nullptr) return nullptr;
    Texture2D* result = CreateTexture(targetWidth, targetHeight, source->format(), false);
    // The buffer and the loops use the size read back from the created texture, so they agree with
    // it even if it differs from the one asked for.
    std::vector<Color32> out(static_cast<std::size_t>(result->width()) * static_cast<std::size_t>(result->height()));
    const float w = static_cast<float>(result->width()), h = static_cast<float>(result->height());
    for (int y = 0; y < result->height(); ++y)
        for (int x = 0; x < result->width(); ++x)
            out[static_cast<std::size_t>(LengthIndex(result->width(), result->height(), x, y))] =
                SampleBilinear(*source, static_cast<float>(x) / w, static_cast<float>(y) / h);
    result->SetPixels32(out);
    result->Apply();
    return result;
}

Texture2D* TextureUtility::ScaleTexture(const Texture2D* source, const Vector2& targetSize) {
    return ScaleTexture(source, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
}

// Rows count from the bottom, so the upper anchors add the height difference and the lower ones
// add nothing. Centring uses integer division: a logo 21 wide on a picture 100 wide starts at
// column 39, leaving 39 columns on its left and 40 on its right. A logo larger than the picture
// can yield coordinates outside it, which the caller must test.
void TextureUtility::GetIndex(TextAnchor anchor, const Texture2D& small, const Texture2D& big, int smallX, int smallY, int& bigX,
                              int& bigY) {
    const int W = big.width(), H = big.height(), w = small.width(), h = small.height();
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: bigX = smallX; break;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: bigX = smallX + (W - w) / 2; break;
        default: bigX = W - w + smallX; break;
    }
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: bigY = H - h + smallY; break;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: bigY = smallY + (H - h) / 2; break;
        default: bigY = smallY; break;
    }
}

Texture2D* TextureUtility::CombineTexture(Texture2D* source, const Texture2D* logoTexture, TextAnchor logoAnchor, float logoAlpha) {
    // The result may be the source itself, so a caller must compare the two before destroying
    // either.
    if (logoTexture == nullptr || source == nullptr) return source;
    Texture2D* result = CreateTexture(source->width(), source->height(), source->format(), false);
    // A copy, so blending leaves the source's own pixels alone.
    std::vector<Color32> pixels = source->GetPixels32();
    const std::vector<Color32>& logo = logoTexture->GetPixels32();
    const int W = source->width(), H = source->height();
    for (int i = 0; i < logoTexture->width(); ++i) {
        for (int j = 0; j < logoTexture->height(); ++j) {
            int bx = 0, by = 0;
            GetIndex(logoAnchor, *logoTexture, *source, i, j, bx, by);
            // A logo larger than the picture loses what falls outside it.
            if (bx < 0 || by < 0 || bx >= W || by >= H) continue;
            Color32& s = pixels[static_cast<std::size_t>(LengthIndex(W, H, bx, by))];
            const Color l = logo[static_cast<std::size_t>(LengthIndex(logoTexture->width(), logoTexture->height(), i, j))];
            s = CaculateCombineColor(s, l, logoAlpha);
        }
    }
    result->SetPixels32(pixels);
    result->Apply();
    return result;
}

Texture2D* TextureUtility::CreateTexture(int width, int height, TextureFormat format, bool mipmap) {
    return Texture2D::Create(width, height, format, mipmap);
}

Texture2D* TextureUtility::CreateColorTexture(const Color& targetColor, int width, int height) {
    Texture2D* result = CreateTexture(width, height, TextureFormat::RGB24, false);
    result->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(result->width()) * static_cast<std::size_t>(result->height()),
                                             Color32(targetColor)));
    result->Apply();
    return result;
}

Texture2D* TextureUtility::CreateColorTexture(const Color& targetColor, const Vector2& size) {
    return CreateColorTexture(targetColor, static_cast<int>(size.x), static_cast<int>(size.y));
}

// Makes an independent copy with the source's size and format; null gives null.
Texture2D* TextureUtility::InstanceTexture(const Texture2D* source) {
    if (source == nullptr) return nullptr;
    Texture2D* result = CreateTexture(source->width(), source->height(), source->format(), false);
    result->SetPixels32(source->GetPixels32());
    result->Apply();
    return result;
}

// The addition's own alpha and the strength multiply into one weight. With alpha 0.5 and strength
// 0.5 the weight is 0.25, so a source red of 0.4 under a logo red of 1 becomes 0.25 + 0.3 = 0.55.
Color TextureUtility::CaculateCombineColor(const Color& sourceColor, const Color& additionColor, float additionStrength) {
    const float a = additionColor.a * additionStrength;
    return Color(additionColor.r * a + sourceColor.r * (1 - a), additionColor.g * a + sourceColor.g * (1 - a),
                 additionColor.b * a + sourceColor.b * (1 - a), sourceColor.a);
}

}  // namespace MobileScreenshot
