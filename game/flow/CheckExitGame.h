#pragma once
// The back-key watcher. The back key (Escape on the desktop) opens the exit dialog, unless a
// loading scene is up, the dialog is already open, or a more-games window or page is showing.
// Before the dialog it may ask for an interstitial.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class CheckExitGame : public platform::Behaviour {
    PLATFORM_OBJECT(CheckExitGame, platform::Behaviour)
public:
    bool showAdaBeforeDialog = true;
    platform::Ref<platform::GameObject> exitGameTemplate;

    // The open dialog (empty while none is).
    platform::GameObject* dialog() const { return exitGameInstance.get(); }

    void Update() override;

private:
    platform::Ref<platform::GameObject> exitGameInstance;
};
