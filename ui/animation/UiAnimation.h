#pragma once
// A sprite sequence played on the image of its object: one frame every fSep seconds, `loop`
// repeats after the first pass, callbacks on chosen frames, and a finish callback each time the
// playback stops.
//
// The clock is the game's: the scaled frame time while the game's time scale is not 0, the
// unscaled one while it is 0 (so a paused game's interface still animates). A frame advances
// only when more than fSep has gathered, at most one per engine frame, and the remainder is
// dropped. Frame callbacks run without a guard: what one throws ends that step and goes on to
// the caller.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Image.h"

class UiAnimation : public platform::Behaviour {
    PLATFORM_OBJECT(UiAnimation, platform::Behaviour)
public:
    // A frame callback. Copies of one delegate are the same delegate, so the copy that was
    // registered can be unregistered again.
    class delegateMovieEvent {
    public:
        delegateMovieEvent() = default;
        template <class F>
            requires std::is_invocable_v<F&> && (!std::is_same_v<std::remove_cvref_t<F>, delegateMovieEvent>)
        delegateMovieEvent(F fn)  // NOLINT(google-explicit-constructor)
            : m_fn(std::make_shared<std::function<void()>>(std::move(fn))) {
            if (!*m_fn) m_fn.reset();
        }
        explicit operator bool() const { return m_fn != nullptr; }
        void operator()() const {
            if (m_fn) (*m_fn)();
        }
        friend bool operator==(const delegateMovieEvent& a, const delegateMovieEvent& b) { return a.m_fn == b.m_fn; }

    private:
        std::shared_ptr<std::function<void()>> m_fn;
    };

    std::string movieName;
    std::vector<platform::Ref<platform::Sprite>> lSprites;
    float fSep = 0.083f;
    bool aotoPlay = true;
    int loop = 9999;
    int _loop = 0;
    bool doPlay = false;
    bool SetNativeSize = true;
    float oldTimeScale = 0.0f;
    platform::Ref<platform::ParticleSystem> _particleSystem;
    std::function<void()> finishAction;
    bool hideWhenStop = true;
    platform::Ref<platform::Image> shower;
    int curFrame = 0;
    float fDelta = 0.0f;
    std::map<int, std::vector<delegateMovieEvent>> dMovieEvents;

    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    // 0 while there are no frames.
    float process() const;
    float showerWidth() const;
    float showerHeight() const;

    // Resumes at the frame on show.
    void StartPlay();
    // One playback from frame 0 with the repeats still due; `backAction` runs when it stops and
    // the last frame stays visible when finishShow.
    void PlayOnce(std::function<void()> backAction, bool finishShow);
    void PlayOnce() { PlayOnce(true); }
    // One pass from the next playback on; with autoDestory the whole object goes after one pass.
    void PlayOnce(bool autoDestory);
    void Puase();
    void StopPlay();
    void Play(int iFrame);
    // Sends the message to this object after `delay` seconds of unscaled time.
    void InvokeRealTime(std::string functionName, float delay);
    void RegistMovieEvent(int frame, delegateMovieEvent delEvent);
    void UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent);
    // Ascending by sprite name, in the current culture's order.
    void SortSprite();

    struct CoroutineUtil {
        // Resumes every frame until `time` seconds of real time have passed since its first step.
        static platform::Routine WaitForRealSeconds(float time);
    };

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Routine InvokeRealTimeRoutine(std::string functionName, float delay);
    void ShowImage(bool enabled);
};
