/*
 * Steps through lSprites on a gathered clock. Update advances curFrame and hands it to Play, which
 * settles the end of a pass, shows the sprite and runs that frame's callbacks. doPlay gates both
 * of them, and _loop counts the repeats still due while loop holds the number it is refilled from.
 * StopPlay is where a playback ends, whether it was called from outside or by Play.
 */
#include "ui/animation/UiAnimation.h"

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "core/TimeManager.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/tween/SeqTween.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

// With 10 frames, frame 5 gives 0.5 and the last frame 0.9; 1 is reached when Update has stepped
// past the last frame and the playback stopped there.
float UiAnimation::process() const {
    const int count = FrameCount();
    return count > 0 ? static_cast<float>(curFrame) / static_cast<float>(count) : 0.0f;
}

float UiAnimation::showerWidth() const {
    Image* image = shower.get();
    return image != nullptr ? image->rectTransform()->rect().width : 0.0f;
}

float UiAnimation::showerHeight() const {
    Image* image = shower.get();
    return image != nullptr ? image->rectTransform()->rect().height : 0.0f;
}

void UiAnimation::Awake() {
    shower = GetComponent<Image>();
    // Later changes to loop take effect only when _loop is next refilled, at the end of a
    // playback.
    _loop = loop;
    if (movieName.empty()) movieName = "movieName";
}

void UiAnimation::Start() {
    if (aotoPlay) StartPlay();
}

void UiAnimation::Update() {
    if (!doPlay) return;
    const float dt = TimeManager::scale() != 0.0f ? Time::deltaTime() : Time::unscaledDeltaTime();
    fDelta += dt;
    // With fSep at 0.083 and engine frames of 0.02 s, the fifth one passes the limit at 0.1, so
    // sprites change 10 times a second rather than 12.
    if (fDelta > fSep) {
        curFrame += 1;
        fDelta = 0.0f;
        Play(curFrame);
    }
}

void UiAnimation::ShowImage(bool enabled) {
    if (Image* image = shower.get()) image->enabled(enabled);
}

void UiAnimation::StartPlay() {
    doPlay = true;
    ShowImage(true);
    // Playing the current frame again also runs its callbacks again, so resuming after Puase
    // repeats them.
    Play(curFrame);
}

void UiAnimation::PlayOnce(std::function<void()> backAction, bool finishShow) {
    hideWhenStop = !finishShow;
    finishAction = std::move(backAction);
    doPlay = true;
    curFrame = 0;
    ShowImage(true);
    Play(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
    loop = 1;
    doPlay = true;
    ShowImage(true);
    curFrame = 0;
    Play(0);
    if (autoDestory) {
        Ref<GameObject> owner(gameObject());
        // Ten frames at 0.083 s give a delay of 0.83 s. The owner is looked up again when the call
        // fires, because the object may have gone by then.
        seq::DelayedCall(fSep * static_cast<float>(FrameCount()), [owner] {
            if (GameObject* go = owner.get()) Object::Destroy(go);
        }).SetTarget(this);
    }
}

void UiAnimation::Puase() { doPlay = false; }

// The flag is cleared and the image hidden before the callback runs, so a callback that starts a
// new playback is not undone afterwards. finishAction is kept and runs again at the next stop.
void UiAnimation::StopPlay() {
    doPlay = false;
    if (hideWhenStop) ShowImage(false);
    if (finishAction) {
        // The callback may hand in a new one (play again with another ending): run a copy.
        std::function<void()> run = finishAction;
        run();
    }
}

void UiAnimation::Play(int iFrame) {
    if (iFrame < 0) iFrame = 0;
    if (lSprites.empty()) {
        // Nothing to show: the playback ends here rather than reading a frame that is not there.
        if (doPlay) {
            Log::Error("UiAnimation " + movieName + " has no frames to play", gameObject());
            _loop = loop;
            StopPlay();
        }
        return;
    }
    if (iFrame >= FrameCount()) {
        if (_loop <= 0) {
            // Refilled before StopPlay, so the finish callback already sees the full count.
            _loop = loop;
            StopPlay();
        } else {
            // Starting from _loop = 2, the first two arrivals at the end wrap to frame 0 and the
            // third stops: three passes in all.
            _loop -= 1;
            iFrame = 0;
        }
    }
    // While paused, a frame within range changes neither curFrame nor the image, and no callbacks
    // run.
    if (!doPlay) return;
    curFrame = iFrame;
    if (Image* image = shower.get()) {
        image->sprite(lSprites[static_cast<std::size_t>(iFrame)].get());
        if (SetNativeSize) image->SetNativeSize();
    }
    auto it = dMovieEvents.find(iFrame);
    if (it == dMovieEvents.end()) return;
    // Callbacks may register or unregister others: run the list as it stood.
    const std::vector<delegateMovieEvent> events = it->second;
    for (const delegateMovieEvent& e : events) e();
}

void UiAnimation::InvokeRealTime(std::string functionName, float delay) {
    StartCoroutine(InvokeRealTimeRoutine(std::move(functionName), delay));
}

Routine UiAnimation::InvokeRealTimeRoutine(std::string functionName, float delay) {
    float gathered = 0.0f;
    while (true) {
        // Tested before adding, so a delay of 0 sends in the first step. With a delay of 0.05 and
        // frames of 0.02 s, the sum reaches 0.06 in the third step and the fourth one sends.
        if (gathered >= delay) {
            SendMessage(functionName);
            co_return;
        }
        gathered += Time::unscaledDeltaTime();
        co_await NextFrame{};
    }
}

void UiAnimation::RegistMovieEvent(int frame, delegateMovieEvent delEvent) { dMovieEvents[frame].push_back(std::move(delEvent)); }

void UiAnimation::UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent) {
    auto it = dMovieEvents.find(frame);
    if (it == dMovieEvents.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        // Removes one entry per call, so a delegate registered twice must be unregistered twice.
        if (*e == delEvent) {
            list.erase(e);
            return;
        }
    }
}

void UiAnimation::SortSprite() { BroadexMethodLibrary::BroadexMethod::SortByName(lSprites, false); }

// A time of 0 or less finishes in the first step without waiting.
Routine UiAnimation::CoroutineUtil::WaitForRealSeconds(float time) {
    const float start = Time::realtimeSinceStartup();
    while (Time::realtimeSinceStartup() - start < time) co_await NextFrame{};
}
