/*
 * Both ApplicationLoadLevel overloads, Reload and LoadScene end in the Load template, which either
 * keeps the handle of a background load in loadingAsync or clears it and loads directly. Update
 * polls that handle and redraws the display from it, so the handle is the only link between
 * starting a load and showing it. The static LoadLevel and LoadLevelAsync calls bypass the handle,
 * so loads started through them never appear on the display.
 */
#include "game/flow/SceneLoading.h"

#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/tween/SeqTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

std::string SceneLoading::GetCurrentSceneName() { return SceneManager::GetActiveScene().name(); }

void SceneLoading::LoadLevel(const std::string& name) { SceneManager::LoadScene(name); }
void SceneLoading::LoadLevel(int index) { SceneManager::LoadScene(index); }
std::shared_ptr<AsyncOperation> SceneLoading::LoadLevelAsync(const std::string& name) { return SceneManager::LoadSceneAsync(name); }
std::shared_ptr<AsyncOperation> SceneLoading::LoadLevelAsync(int index) { return SceneManager::LoadSceneAsync(index); }

// The early return covers a load that gave no operation. The delayed call keeps only a weak
// pointer, so it doesn't prolong the operation's life and does nothing if the operation is gone
// after the second.
void SceneLoading::HoldActivation() {
    if (!loadingAsync) return;
    loadingAsync->allowSceneActivation(false);
    std::weak_ptr<AsyncOperation> op = loadingAsync;
    seq::DelayedCall(1.0f, [op] {
        if (auto held = op.lock()) held->allowSceneActivation(true);
    });
}

// Which is a string or an int, and overload resolution picks the matching load call. The parameter
// what carries the same choice as text for the log line.
template <class Which>
void SceneLoading::Load(const Which& scene, const std::string& what, bool isAsync) {
    Log::Error("ApplicationLoadLevel -> " + what + " -> isAsync" + (isAsync ? "True" : "False") + " Time " +
               Format::ToString(Time::realtimeSinceStartup()));
    if (isAsync) {
        loadingAsync = LoadLevelAsync(scene);
        HoldActivation();
    } else {
        // Dropped before the direct load, so Update can't go on showing the progress of an earlier
        // background load.
        loadingAsync.reset();
        LoadLevel(scene);
    }
}

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) { Load(name, name, isAsync); }
void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) { Load(index, std::to_string(index), isAsync); }

void SceneLoading::Reload() { ApplicationLoadLevel(GetCurrentSceneName(), asyncFlag()); }

void SceneLoading::LoadScene(const std::string& sceneName) {
    // An empty name means the scene at build index 0.
    if (sceneName.empty())
        ApplicationLoadLevel(0, asyncFlag());
    else
        ApplicationLoadLevel(sceneName, asyncFlag());
}

void SceneLoading::QuitGame() { Application::Quit(); }

void SceneLoading::SetActive(GameObject* item, bool flag) {
    // Update calls this every frame, so the state is compared first and SetActive runs only on a
    // change.
    if (item != nullptr && item->activeSelf() != flag) item->SetActive(flag);
}

void SceneLoading::SetFillAmount(Image* image, float value) {
    if (image != nullptr) image->fillAmount(value);
}

void SceneLoading::FillInfo(Text* text, const std::string& info) {
    if (text != nullptr) text->text(info);
}

void SceneLoading::Start() {
    if (loadingSprite) loadingSprite->fillAmount(0.0f);
}

void SceneLoading::Update() {
    if (!loadingProcessInfoRoot) return;
    if (loadingAsync) {
        const float progress = loadingAsync->progress();
        SetFillAmount(loadingSprite.get(), progress);
        // A progress of 0.5 is shown as "50.00%".
        FillInfo(loadingPercentText.get(), Format::ToString(progress * 100.0f, "F2") + "%");
        SetActive(loadingProcessInfoRoot.get(), true);
    } else {
        SetFillAmount(loadingSprite.get(), 0.0f);
        FillInfo(loadingPercentText.get(), "");
        SetActive(loadingProcessInfoRoot.get(), false);
    }
}
