#pragma once
// A loading component with the game's scene operations. With a progress display root set,
// loads run in the background and the display shows their progress; without one they are
// immediate. Every load through ApplicationLoadLevel writes one error-level line, on success
// too, so that scene switches stand out in device logs.

#include <memory>
#include <string>

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class SceneLoading : public platform::Behaviour {
    PLATFORM_OBJECT(SceneLoading, platform::Behaviour)
public:
    platform::Ref<platform::Transform> loadingProcessInfoRoot;
    platform::Ref<platform::Text> loadingPercentText;
    platform::Ref<platform::Image> loadingSprite;

    // Background loading is on while the progress display is set.
    bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }

    static std::string GetCurrentSceneName();
    static void LoadLevel(const std::string& name);
    static void LoadLevel(int index);
    static std::shared_ptr<platform::AsyncOperation> LoadLevelAsync(const std::string& name);
    static std::shared_ptr<platform::AsyncOperation> LoadLevelAsync(int index);

    void ApplicationLoadLevel(const std::string& name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);
    void Reload();
    void LoadScene(const std::string& sceneName);
    void QuitGame();

    static void SetActive(platform::GameObject* item, bool flag);
    template <class T>
    static void SetActive(T* component, bool flag) {
        if (component != nullptr) SetActive(component->gameObject(), flag);
    }
    static void SetFillAmount(platform::Image* image, float value);
    static void FillInfo(platform::Text* text, const std::string& info);

    // The background load under way, if any.
    const std::shared_ptr<platform::AsyncOperation>& loading() const { return loadingAsync; }

    void Start() override;
    void Update() override;

private:
    // Holds the new scene back for a second of real time, so the progress display is seen.
    void HoldActivation();
    template <class Which>
    void Load(const Which& scene, const std::string& what, bool isAsync);
    std::shared_ptr<platform::AsyncOperation> loadingAsync;
};
