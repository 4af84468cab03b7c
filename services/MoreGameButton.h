#pragma once
// The more-games button: it shows one object while the chosen more-games presentation has
// something to show and another while not, and opens it (or the publisher's page) when the
// pointer is released over it. Screens also open the presentations through its static entry.
//
// MoreGameAnimation draws the eye to the button: a sprite sequence every few seconds while the
// more-games page is ready, then the named attention tweens.

#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "services/MoreGameDialogType.h"

class UiAnimation;

class MoreGameButton : public platform::Behaviour, public platform::IPointerUpHandler {
    PLATFORM_OBJECT(MoreGameButton, platform::Behaviour)
public:
    bool currentPromotFlag = false;
    platform::Ref<platform::GameObject> promotStateObject;
    platform::Ref<platform::GameObject> unPromotStateObject;
    std::string analyticsKeyWord;
    bool showPublisherPage = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
    static void ToggleActive(platform::GameObject* item, bool flag);

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
    void OnPointerUp(platform::PointerEventData& eventData) override;

private:
    void Refresh();
};

class MoreGameAnimation : public platform::Behaviour {
    PLATFORM_OBJECT(MoreGameAnimation, platform::Behaviour)
public:
    platform::Ref<platform::GameObject> hasObject;
    platform::Ref<platform::GameObject> noObject;
    float timeDuration = 0.0f;
    platform::Ref<UiAnimation> fenkAnimation;
    float timer = 0.0f;
    bool isPlaying = false;
    std::string uitweenname = "fenkShake";

    // The pause after a looping animation's single pass before the tweens follow.
    static constexpr float kLoopingPassSeconds = 0.5f;

    void EndPlayAnimation();

    void Start() override { timer = timeDuration; }
    void Update() override;
};

// A button that opens a fixed link, the store's web address turned into the store app's form.
class OpenApp : public platform::Behaviour {
    PLATFORM_OBJECT(OpenApp, platform::Behaviour)
public:
    std::string url;

    void OpenApplication();
    // The store app's form of a store web link ("market://..."); other links stay as they are.
    static std::string StoreAppLink(const std::string& link);

    void Start() override;
};
