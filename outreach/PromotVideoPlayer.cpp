/*
 * Plays a local video file into a raw image, showing black while there is no frame, and sizes a
 * picture to fit an area. Setting a path leads to PlayVideo, which refreshes the state, blanks the
 * image and starts the player; a later FreshState call swaps in the player's frame. Muting works
 * on the audio sources of the player's tracks. The aspect fitter works separately: it reads a
 * source texture's size, scales it against the limit area and resizes the image that shows it.
 */
#include "outreach/PromotVideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "outreach/PromotDebug.h"
#include "outreach/PromotDetailFillItem.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"

using namespace platform;

namespace Outreach {

namespace {

std::string NameOf(VideoAudioOutputMode mode) {
    switch (mode) {
        case VideoAudioOutputMode::None: return "None";
        case VideoAudioOutputMode::AudioSource: return "AudioSource";
        case VideoAudioOutputMode::Direct: return "Direct";
        case VideoAudioOutputMode::APIOnly: return "APIOnly";
    }
    return "?";
}

// The player's audio can be muted through its sources only in these modes.
bool CanMute(VideoPlayer* videoCtrl) {
    if (videoCtrl == nullptr) {
        PromotDebug::LogError(" -> Null videoCtrl gameobject ");
        return false;
    }
    const VideoAudioOutputMode mode = videoCtrl->audioOutputMode;
    // The sound of the other modes does not pass through an AudioSource, so there would be nothing
    // to mute.
    if (mode != VideoAudioOutputMode::None && mode != VideoAudioOutputMode::AudioSource) {
        Log::Error(videoCtrl->gameObject()->name() + " -> Error videoCtrl.audioOutputMode of " + NameOf(mode), videoCtrl->gameObject());
        return false;
    }
    return true;
}

}  // namespace

// The two groups are opposites, so an object listed in both ends up in the state of the
// unavailable group, which is set last.
void PromotVideoPlayerStates::SetTargetState(bool available) {
    PromotDetailFillItem::SetEnable(availableBehaviours, available);
    PromotDetailFillItem::SetEnable(unAvailableBehaviours, !available);
    PromotDetailFillItem::SetActive(availableItems, available);
    PromotDetailFillItem::SetActive(unAvailableItems, !available);
}

// One texture shared through s_black, built on first use and again if it has been destroyed or
// ResetStatics has run.
Texture2D* PromotVideoPlayer::BlackTexture() {
    if (!s_black) {
        Texture2D* black = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) black->SetPixel(x, y, Color(0, 0, 0, 1));
        // SetPixel changes only the copy in memory; Apply uploads it for drawing.
        black->Apply();
        s_black = black;
    }
    return s_black.get();
}

void PromotVideoPlayer::ResetStatics() { s_black.Reset(); }

void PromotVideoPlayer::mute(bool value) {
    if (_mute != value) _mute = value;
    // Passed on even when the value is unchanged, so sources added since the last call are brought
    // into line.
    SetMute(videoCtrl.get(), value);
}

void PromotVideoPlayer::FreshMuteState() { SetMute(videoCtrl.get(), _mute); }

bool PromotVideoPlayer::isPlaying() const { return videoCtrl && videoCtrl->isPlaying(); }

void PromotVideoPlayer::SetMute(VideoPlayer* videoCtrl, bool flag) {
    if (!CanMute(videoCtrl)) return;
    for (std::uint16_t track = 0; track < videoCtrl->controlledAudioTrackCount(); ++track) {
        AudioSource* source = videoCtrl->GetTargetAudioSource(track);
        if (source != nullptr && source->mute() != flag) source->mute(flag);
    }
}

// Answers with the first track that has a source; the others are assumed to agree, as SetMute
// writes them all. Without a source the answer is false.
bool PromotVideoPlayer::GetMute(VideoPlayer* videoCtrl) {
    if (!CanMute(videoCtrl)) return false;
    for (std::uint16_t track = 0; track < videoCtrl->controlledAudioTrackCount(); ++track)
        if (AudioSource* source = videoCtrl->GetTargetAudioSource(track)) return source->mute();
    return false;
}

void PromotVideoPlayer::SetVideoFilePath(std::string path) {
    videoFilePath = std::move(path);
    PlayVideo();
}

void PromotVideoPlayer::SetTexture(Texture* texture) {
    RawImage* image = videoRawImage.get();
    if (image != nullptr && image->texture() != texture) image->texture(texture);
}

void PromotVideoPlayer::FreshState() {
    if (!empty_VideoTexture) empty_VideoTexture = BlackTexture();
    VideoPlayer* player = videoCtrl.get();
    Texture* frame = player != nullptr ? player->texture() : nullptr;
    // A frame is shown only while the player is playing and already has a texture; in the cases
    // left over the image turns black.
    if (!videoFilePath.empty() && player != nullptr && player->isPlaying() && frame != nullptr)
        SetTexture(frame);
    else
        SetTexture(empty_VideoTexture.get());
    // Depends on the path alone, so the available objects appear before the first frame does.
    SetTargetState(!videoFilePath.empty());
}

void PromotVideoPlayer::SetTargetState(bool availableState) {
    for (const auto& state : playerState)
        if (PromotVideoPlayerStates* s = state.get()) s->SetTargetState(availableState);
}

void PromotVideoPlayer::PlayVideo() {
    // Comes first because it also fills empty_VideoTexture, which the lines below show.
    FreshState();
    VideoPlayer* player = videoCtrl.get();
    if (videoFilePath.empty()) {
        // Forgetting the last path lets the same file start again after the path has been cleared.
        preVideoFilePath = videoFilePath;
        if (player != nullptr) player->Stop();
        SetTexture(empty_VideoTexture.get());
        return;
    }
    // Setting the path already in use leaves playback running instead of restarting it.
    if (videoFilePath == preVideoFilePath) return;
    // The method is found by its name at run time, so renaming StartTween on the target breaks
    // this call without a compile error.
    if (Behaviour* fade = loadFaceAnimation.get()) fade->SendMessage("StartTween");
    SetTexture(empty_VideoTexture.get());
    if (player != nullptr) {
        player->url("file://" + videoFilePath);
        player->Play();
    }
    preVideoFilePath = videoFilePath;
}

void PromotVideoPlayer::Awake() { FreshMuteState(); }

void PromotVideoPlayer::OnEnable() {
    if (VideoPlayer* player = videoCtrl.get()) player->playOnAwake = true;
    FreshState();
}

}  // namespace Outreach

// --- aspect fit ---

RectTransform* PromotVideoAspectAdjust::CheckAndGetRectTransform(Ref<RectTransform>& rect, Component* item) {
    if (item == nullptr) {
        rect.Reset();
        return nullptr;
    }
    // The cached rect counts only while it belongs to the item's own object, so assigning another
    // image refreshes it.
    if (RectTransform* known = rect.get(); known != nullptr && known->gameObject() == item->gameObject()) return known;
    rect = dynamic_cast<RectTransform*>(item->transform());
    return rect.get();
}

RectTransform* PromotVideoAspectAdjust::adjustTargetRect() {
    if (videoImage) return CheckAndGetRectTransform(_adjustTargetRect, videoImage.get());
    return CheckAndGetRectTransform(_adjustTargetRect, spriteImage.get());
}

// The first source assigned decides: a player without a texture yet gives null and does not fall
// back to the images.
Texture* PromotVideoAspectAdjust::sourceTexture() const {
    if (videoPlayer) return videoPlayer->texture();
    if (videoImage) return videoImage->texture();
    if (spriteImage && spriteImage->sprite() != nullptr) return spriteImage->sprite()->texture();
    return nullptr;
}

void PromotVideoAspectAdjust::FreshImageSize() {
    if (RectTransform* area = limitAreaRect.get()) limitAreaSize = area->rect().size();
    if (Texture* source = sourceTexture()) videoSourceSize = Vector2(static_cast<float>(source->width()), static_cast<float>(source->height()));
    // Both sides of videoSourceSize must be non-zero. Without a source texture it keeps its
    // earlier value, so the last known size is used.
    const float sx = limitAreaSize.x / videoSourceSize.x;
    const float sy = limitAreaSize.y / videoSourceSize.y;
    sizeScale = Vector3(sx, sy, 1.0f);
    float width = 0.0f, height = 0.0f;
    if (adjustType == AspectAdjustType::NoScaling) {
        // Each axis is scaled on its own, so the result fills the area: a 1600 by 400 source in
        // 800 by 800 has scales 0.5 and 2 and becomes 800 by 800.
        width = std::ceil(videoSourceSize.x * sx);
        height = std::ceil(videoSourceSize.y * sy);
    } else {
        // The mean of both scales serves types without a case below. For scales 0.5 and 2 and a
        // 1600 by 400 source, it is 1.25 and gives 2000 by 500, FitInside gives 800 by 200 and
        // FitOutside 3200 by 800.
        float s = (sx + sy) / 2.0f;
        switch (adjustType) {
            case AspectAdjustType::FitVertically: s = sy; break;
            case AspectAdjustType::FitHorizontally: s = sx; break;
            case AspectAdjustType::FitInside: s = std::min(sx, sy); break;
            case AspectAdjustType::FitOutside: s = std::max(sx, sy); break;
            default: break;
        }
        sizeScale.z = s;
        width = std::ceil(s * videoSourceSize.x);
        height = std::ceil(videoSourceSize.y * s);
    }
    targetSize = Vector2(width, height);
    if (RectTransform* target = adjustTargetRect()) {
        target->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        target->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    }
}

// Fills in defaults from the object's own rect and its first child; other children are not
// searched.
void PromotVideoAspectAdjust::Reset() {
    limitAreaRect = dynamic_cast<RectTransform*>(transform());
    if (transform()->childCount() > 0) {
        GameObject* first = transform()->GetChild(0)->gameObject();
        videoImage = first->GetComponent<RawImage>();
        spriteImage = first->GetComponent<Image>();
    }
}
