#pragma once
// Stateless picture operations every screenshot goes through: the shot size fitted to the
// screen, a bilinear resample, the logo stamp at one of nine anchor places, and making new
// textures. Every texture made here belongs to the world's asset store and has no mipmaps.

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Behaviour.h"
#include "platform/ui/TextAnchor.h"

namespace MobileScreenshot {

// Registered as a component type so scenes may name it; it holds nothing.
class TextureUtility : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(TextureUtility, platform::Behaviour, "MobileScreenshot.TextureUtility")
public:
    // The screen's size scaled down in steps of 5 % until its larger side fits the larger side
    // of the request (never scaled up), each side then cut to a multiple of 8.
    static platform::Vector2 GetFitScreenshotSize(const platform::Vector2& initSize);

    // Each output pixel samples the source at its lower-left corner; the source is unchanged.
    static platform::Texture2D* ScaleTexture(const platform::Texture2D* source, int targetWidth, int targetHeight);
    static platform::Texture2D* ScaleTexture(const platform::Texture2D* source, const platform::Vector2& targetSize);

    // A copy of the source with the logo blended in at the anchor, flush against its edges; the
    // source itself when there is no logo. The result keeps the source's alpha.
    static platform::Texture2D* CombineTexture(platform::Texture2D* source, const platform::Texture2D* logoTexture,
                                               platform::TextAnchor logoAnchor, float logoAlpha);
    // The pixel of the big picture that logo pixel (smallX, smallY) lands on.
    static void GetIndex(platform::TextAnchor anchor, const platform::Texture2D& small, const platform::Texture2D& big, int smallX,
                         int smallY, int& bigX, int& bigY);

    static platform::Texture2D* CreateTexture(int width, int height, platform::TextureFormat format, bool mipmap);
    static platform::Texture2D* CreateColorTexture(const platform::Color& targetColor, int width, int height);
    static platform::Texture2D* CreateColorTexture(const platform::Color& targetColor, const platform::Vector2& size);
    static platform::Texture2D* InstanceTexture(const platform::Texture2D* source);

    static int LengthIndex(int width, int height, int x, int y) { return x + width * y; }
    static platform::Color CaculateCombineColor(const platform::Color& sourceColor, const platform::Color& additionColor,
                                                float additionStrength);
    static float CaculateCombineRGB(float rgb1, float alpha1, float rgb2, float alpha2) { return rgb2 * alpha2 + (1 - alpha2) * rgb1; }
    static float CaculateCombineAlpha(float alpha1, float alpha2) { return alpha1 + alpha2 - alpha1 * alpha2; }
};

}  // namespace MobileScreenshot
