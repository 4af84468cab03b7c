#pragma once
// The first-generation start screen: start (with its own start sound), more games, settings,
// help and quit. On start it hands the loading overlay to GameData, reads the sound and music
// settings the settings screen saved ("SoundValue", "BgmValue": the volume, plus 1 while the
// switch is on) and flies the more-games, help and settings buttons in.
//
// Its click handlers stay on the buttons while it is disabled; enabling it again does not add
// them a second time.

#include "game/classic/ClickHandlers.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace platform {
class ClickableItem;
}

class StartSurfaceControl : public platform::Behaviour {
    PLATFORM_OBJECT(StartSurfaceControl, platform::Behaviour)
public:
    // The start button also carries the audio source of the start sound.
    platform::Ref<platform::ClickableItem> b_StartGame;
    platform::Ref<platform::ClickableItem> b_MoreGame;
    platform::Ref<platform::ClickableItem> b_Setting;
    platform::Ref<platform::ClickableItem> b_Help;
    platform::Ref<platform::ClickableItem> b_Quit;
    platform::Ref<platform::GameObject> loadingOverlayTemplate;

    void StartGame();
    void Setting();
    void OnHelp();
    void Quit();

    void OnEnable() override;
    void Start() override;

private:
    // The settings as the settings screen stored them; the stored volumes are not restored, each
    // start begins at volume 1.
    static void ReadSettings();
    platform::Routine FlyIn();
    platform::Routine PlayStartAndLoad();
    ClickHandlers m_clicks;
};
