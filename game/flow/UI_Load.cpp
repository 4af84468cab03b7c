/*
 * Start prepares the run state and queues Load by name, and Load then hands the scene name to the
 * scene manager. The dot methods form a separate ring of delayed calls that Start doesn't enter.
 */
#include "game/flow/UI_Load.h"

#include "core/TimeManager.h"
#include "game/flow/MyGameManager.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

void UI_Load::Start() {
    if (TimeManager::scale() != 1.0f) TimeManager::scale(1.0f);
    MyGameManager* gm = MyGameManager::GetInstance();
    gm->ResetGameData();
    // Levels up to 23 are kept; 24 and above become 24.
    if (gm->curLevel > 23) gm->curLevel = 24;
    if (obj) {
        // Each half-second loop adds another -180 degrees to where the last one ended, giving one
        // full turn per second whatever the time scale.
        classic::Tweens::To(obj->transform(), 0.5f,
                            classic::Params()
                                .Prop("localRotation", Vector3(0.0f, 0.0f, -180.0f), true)
                                .Loops(-1, classic::LoopType::Incremental)
                                .Ease(classic::EaseType::Linear)
                                .UpdateMode(classic::UpdateType::TimeScaleIndependentUpdate));
    }
    Invoke("Load", 1.0f);
}

void UI_Load::Load() {
    // The name is read when the delay ends, so a change made during that second still counts.
    const std::string& next = MyGameManager::GetInstance()->loadingSceneName;
    SceneManager::LoadSceneAsync(next);
}

void UI_Load::ShowDots(int shown) {
    // Dots are hidden by zero scale. With shown = 2, the first two get full scale and the third
    // none; empty entries are skipped.
    for (std::size_t i = 0; i < dots.size() && i < 3; ++i)
        if (dots[i]) dots[i]->transform()->localScale(static_cast<int>(i) < shown ? Vector3::one() : Vector3::zero());
}

void UI_Load::ShowZeroDot() {
    ShowDots(0);
    Invoke("ShowOneDot", 0.5f);
}

void UI_Load::ShowOneDot() {
    ShowDots(1);
    Invoke("ShowTwoDot", 0.5f);
}

void UI_Load::ShowTwoDot() {
    ShowDots(2);
    Invoke("ShowThreeDot", 0.5f);
}

void UI_Load::ShowThreeDot() {
    ShowDots(3);
    Invoke("ShowZeroDot", 0.5f);
}
