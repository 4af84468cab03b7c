#pragma once
// Plays a promoted game's short video from the promotion cache. A game view's video slot hands
// it the cached file's path, or "" when there is none: a new path starts (black until frames
// come), the same path keeps playing, "" stops. Groups of objects and behaviours follow whether
// a video is there. The static mute operations work on any video player.

#include <string>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class RawImage;
class Image;
class RectTransform;
class Texture;
class Texture2D;
class VideoPlayer;
}  // namespace platform

namespace Outreach {

class PromotVideoPlayerStates : public platform::Behaviour {
    PLATFORM_OBJECT(PromotVideoPlayerStates, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::Behaviour>> availableBehaviours;
    std::vector<platform::Ref<platform::Behaviour>> unAvailableBehaviours;
    std::vector<platform::Ref<platform::GameObject>> availableItems;
    std::vector<platform::Ref<platform::GameObject>> unAvailableItems;
    void SetTargetState(bool availableState);
};

class PromotVideoPlayer : public platform::Behaviour {
    PLATFORM_OBJECT(PromotVideoPlayer, platform::Behaviour)
public:
    bool _mute = false;
    std::string preVideoFilePath;
    std::string videoFilePath;
    // A colour animation of the interface (started by name when a new video loads).
    platform::Ref<platform::Behaviour> loadFaceAnimation;
    platform::Ref<platform::RawImage> videoRawImage;
    platform::Ref<platform::VideoPlayer> videoCtrl;
    std::vector<platform::Ref<PromotVideoPlayerStates>> playerState;
    platform::Ref<platform::Texture> empty_VideoTexture;

    bool mute() const { return _mute; }
    void mute(bool value);
    void FreshMuteState();
    bool isPlaying() const;
    static void SetMute(platform::VideoPlayer* videoCtrl, bool flag);
    static bool GetMute(platform::VideoPlayer* videoCtrl);
    void SetVideoFilePath(std::string path);
    void PlayVideo();
    void SetTexture(platform::Texture* texture);
    void FreshState();
    void SetTargetState(bool availableState);

    // A black picture, made once per world.
    static platform::Texture2D* BlackTexture();
    static void ResetStatics();

    void Awake() override;
    void OnEnable() override;
    void Update() override { FreshState(); }

private:
    inline static platform::Ref<platform::Texture2D> s_black;
};

}  // namespace Outreach

// Sizes the image that shows a video (or a picture) inside a limiting area by one of six fit
// rules, every frame; the last known source size stays while there is no source.
class PromotVideoAspectAdjust : public platform::Behaviour {
    PLATFORM_OBJECT(PromotVideoAspectAdjust, platform::Behaviour)
public:
    enum class AspectAdjustType { NoScaling = 0, FitVertically = 1, FitHorizontally = 2, FitInside = 3, FitOutside = 4, FitBetweenInsideAndOutSide = 5 };

    AspectAdjustType adjustType = AspectAdjustType::NoScaling;
    platform::Vector2 limitAreaSize{96.0f, 96.0f};
    platform::Vector2 videoSourceSize{100.0f, 100.0f};
    platform::Vector3 sizeScale{1.0f, 1.0f, 0.0f};
    platform::Vector2 targetSize{100.0f, 100.0f};
    platform::Ref<platform::RectTransform> limitAreaRect;
    platform::Ref<platform::VideoPlayer> videoPlayer;
    platform::Ref<platform::RawImage> videoImage;
    platform::Ref<platform::Image> spriteImage;

    platform::RectTransform* adjustTargetRect();
    platform::Texture* sourceTexture() const;
    void FreshImageSize();
    static platform::RectTransform* CheckAndGetRectTransform(platform::Ref<platform::RectTransform>& rect, platform::Component* item);

    void Reset() override;
    void Update() override { FreshImageSize(); }

private:
    platform::Ref<platform::RectTransform> _adjustTargetRect;
};
