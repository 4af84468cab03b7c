/*
 * Advances a clock over a clip and shows the matching frame on a sprite. Play picks a clip, resets
 * the clock and shows frame 0; after that Update feeds scaled frame time to UpdateAnimation, which
 * turns elapsed seconds into a frame index and hands it to ShowFrame. The current clip is
 * remembered as a library reference plus an index, and it is kept after stopping so that Play()
 * can continue it.
 */
#include "platform/sprite2d/SpriteAnimator.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"

namespace platform {

BaseSprite* SpriteAnimator::Sprite() const {
    // Cached after the first search, and searched for again whenever the reference is empty.
    if (!m_sprite && gameObject() != nullptr) m_sprite = gameObject()->GetComponent<BaseSprite>();
    return m_sprite.get();
}

const SpriteAnimationClip* SpriteAnimator::CurrentClip() const {
    SpriteAnimation* lib = m_clipLibrary.get();
    return lib != nullptr ? lib->GetClipById(m_clipId) : nullptr;
}

bool SpriteAnimator::IsPlaying(std::string_view clipName) const {
    const SpriteAnimationClip* c = CurrentClip();
    return IsPlaying() && c != nullptr && c->name == clipName;
}

bool SpriteAnimator::Play(std::string_view clipName) {
    SpriteAnimation* lib = library.get();
    const SpriteAnimationClip* clip = lib != nullptr ? lib->GetClipByName(clipName) : nullptr;
    if (clip == nullptr) {
        Log::Warning("Sprite animation clip \"" + std::string(clipName) + "\" is not in " +
                         (lib != nullptr ? "the library \"" + lib->name() + "\"" : std::string("the animator's library (none is set)")),
                     this);
        return false;
    }
    return Play(clip);
}

bool SpriteAnimator::Play(const SpriteAnimationClip* clip) {
    if (clip == nullptr) return false;
    // Lets callers request the same clip each frame without sending it back to frame 0. A paused
    // clip does not count as playing, so it restarts.
    if (clip == CurrentClip() && IsPlaying()) return true;
    SpriteAnimation* lib = library.get();
    m_clipLibrary = lib;
    // The clip is found again by name, so a pointer from another library selects this library's
    // clip of that name.
    m_clipId = lib != nullptr ? lib->GetClipIdByName(clip->name) : -1;
    if (m_clipId < 0) return false;
    m_time = 0.0f;
    m_playing = true;
    m_paused = false;
    // Forces the next ShowFrame to act even if the previous clip was also on frame 0.
    m_frame = -1;
    ShowFrame(0);
    return true;
}

void SpriteAnimator::Play() {
    if (CurrentClip() != nullptr && !IsPlaying()) {
        // The clock is left alone, so a paused or stopped clip goes on from where it was.
        m_playing = true;
        m_paused = false;
        return;
    }
    if (!defaultClipName.empty()) Play(defaultClipName);
}

bool SpriteAnimator::PlayFromFrame(std::string_view clipName, int frame) {
    if (!Play(clipName)) return false;
    const SpriteAnimationClip* c = CurrentClip();
    const int n = c->frameCount();
    frame = std::clamp(frame, 0, n - 1);
    // Sets the clock to the start of the frame: frame 3 at 4 fps is 0.75 s. This also moves a clip
    // that Play left running.
    m_time = static_cast<float>(frame) / c->fps;
    ShowFrame(frame);
    return true;
}

void SpriteAnimator::Stop() {
    m_playing = false;
    m_paused = false;
}

void SpriteAnimator::Start() {
    if (playAutomatically && !defaultClipName.empty()) Play(defaultClipName);
}

void SpriteAnimator::Update() { UpdateAnimation(Time::deltaTime()); }

void SpriteAnimator::UpdateAnimation(float dt) {
    if (!IsPlaying()) return;
    const SpriteAnimationClip* clip = CurrentClip();
    if (clip == nullptr) {
        m_playing = false;
        return;
    }
    m_time += dt;
    const int n = clip->frameCount();
    // Frame i shows from i / fps to (i + 1) / fps; the small allowance keeps sums of frame
    // times such as 0.1 + 0.1 + 0.1 from falling just short of a frame boundary.
    const int step = static_cast<int>(std::floor(m_time * clip->fps + 1e-4f));
    if (clip->wrapMode == SpriteWrapMode::Loop) {
        // With 4 frames at 4 fps and 1.25 s on the clock, step is 5 and frame 1 shows; the clock
        // then drops to 0.25 s, which keeps it small and precise during long loops.
        ShowFrame(step % n);
        if (step >= n) m_time = std::fmod(m_time, clip->duration());
        return;
    }
    if (step < n) {
        ShowFrame(step);
        return;
    }
    ShowFrame(n - 1);
    // Cleared before the event so that a listener may call Play, even for this same clip, and have
    // it restart.
    m_playing = false;
    AnimationCompleted.Invoke(this);
}

void SpriteAnimator::ShowFrame(int frame) {
    // Skips setting the sprite again while the frame has not changed.
    if (frame == m_frame) return;
    const SpriteAnimationClip* clip = CurrentClip();
    BaseSprite* sprite = Sprite();
    if (clip == nullptr || frame < 0 || frame >= clip->frameCount()) return;
    // Recorded before the sprite test, so CurrentFrame advances even on an object without a
    // sprite.
    m_frame = frame;
    if (sprite == nullptr) return;
    const SpriteAnimationFrame& f = clip->frames[static_cast<std::size_t>(frame)];
    if (SpriteCollection* c = f.collection.get())
        sprite->SetSprite(c, f.spriteId);
    else
        sprite->SetSprite(f.spriteName);
}

}  // namespace platform
