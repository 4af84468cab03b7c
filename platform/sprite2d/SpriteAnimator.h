#pragma once
// Plays the clips of a sprite animation library on the sprite of its object: each frame of a
// clip shows for 1 / fps seconds of scaled game time; a looping clip starts over, a clip played
// once stops on its last frame and raises AnimationCompleted.
//
//     animator->Play("Dot");
//     animator->AnimationCompleted.AddListener([](SpriteAnimator* a) { ... });

#include <string>
#include <string_view>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/SpriteAnimation.h"

namespace platform {

class SpriteAnimator : public Behaviour {
    PLATFORM_OBJECT(SpriteAnimator, Behaviour)
public:
    Ref<SpriteAnimation> library;
    // Played by Play() and, with playAutomatically, when the animator starts.
    std::string defaultClipName;
    bool playAutomatically = false;
    // Raised when a clip played once has shown its last frame for its whole time.
    EventListOf<SpriteAnimator*> AnimationCompleted;

    // Plays the clip from its first frame; a clip that is already playing goes on. A name
    // that is not in the library logs one warning and plays nothing (what was playing goes on).
    bool Play(std::string_view clipName);
    bool Play(const SpriteAnimationClip* clip);
    // The default clip, or the current one when it was paused or stopped.
    void Play();
    bool PlayFromFrame(std::string_view clipName, int frame);
    void Stop();
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool Paused() const { return m_paused; }
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPlaying(std::string_view clipName) const;

    // The clip last played (also after it stopped); nullptr before any.
    const SpriteAnimationClip* CurrentClip() const;
    int CurrentFrame() const { return m_frame; }
    float ClipTimeSeconds() const { return m_time; }

    // The sprite this animator drives (the first one on its object).
    BaseSprite* Sprite() const;

    void Start() override;
    void Update() override;

    // Steps the animation by `dt` seconds (Update does it with the scaled frame time).
    void UpdateAnimation(float dt);

private:
    void ShowFrame(int frame);
    Ref<SpriteAnimation> m_clipLibrary;  // library of the current clip
    int m_clipId = -1;
    float m_time = 0.0f;
    int m_frame = -1;
    bool m_playing = false;
    bool m_paused = false;
    mutable Ref<BaseSprite> m_sprite;
};

}  // namespace platform
