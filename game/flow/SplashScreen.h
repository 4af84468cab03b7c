#pragma once
// The first scene's component. When it starts it brings up the process-wide services in a fixed
// order (the more-games page with its readiness wait, the ad facade, the time manager), plays
// the logos one after another, and loads the next scene in the background with its activation
// held until the load is far enough and the logos are done. Then the more-games page is offered
// (never on the very first launch); when it is not, or cannot show, an interstitial may follow.
//
// The first-launch flag is stored as soon as the main load has started, so a launch cut short
// still counts as started.

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace platform {
class Image;
class Sprite;
class Transform;
}  // namespace platform

class SplashScreen : public platform::Behaviour {
    PLATFORM_OBJECT(SplashScreen, platform::Behaviour)
public:
    // One logo: it fades in from initColor to showColor, stays, and (unless it is the last)
    // fades out to hideColor; with useScale it grows to 1.1 times its size meanwhile.
    struct SplashImage {
        platform::Ref<platform::Sprite> splashSprite;
        platform::Color initColor = platform::Color(0, 0, 0, 0);
        platform::Color showColor = platform::Color::white();
        float showDuration = 0.5f;
        float keepDuration = 0.5f;
        float hideDuration = 0.5f;
        platform::Color hideColor = platform::Color(0, 0, 0, 0);
        bool useScale = false;
    };

    std::string menuAnalyticsName = "splashscreen";
    bool showPromotMoreGameList = true;
    bool showSplashLoadingAd = false;
    float additionPreloadSceneDelay = 1.0f;
    std::string preloadScene;
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    // The template of one logo image (kept inactive in the scene) and the logos in order.
    platform::Ref<platform::Image> splashImage;
    std::vector<SplashImage> splashAnims;
    bool hasFinishLogo = false;

    // True once a launch has started the main load.
    bool hasStartUpBefore() const;
    void hasStartUpBefore(bool value);

    void Load_Scene();
    void CheckShowAd(bool ignoreMoreGameList);
    void ChangeScene();
    static platform::GameObject* CopyObj(platform::GameObject* source, platform::Transform* parent);

    // The main scene load once it has started (empty before).
    const std::shared_ptr<platform::AsyncOperation>& loading() const { return async; }

    void Start() override;

private:
    void PlayLogos();
    platform::Routine LoadRoutine();
    void AllowActivation();
    std::shared_ptr<platform::AsyncOperation> async;
};
