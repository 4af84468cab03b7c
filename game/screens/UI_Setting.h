#pragma once
// The sound and music switches inside the main menu. They start from the run state's switches
// and write back to them; the switches last for the run only and are not saved.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class ToggleButton;
}

class UI_Setting : public platform::Behaviour {
    PLATFORM_OBJECT(UI_Setting, platform::Behaviour)
public:
    platform::Ref<platform::ToggleButton> soundBtn;
    platform::Ref<platform::ToggleButton> musicBtn;

    // Bound to the toggles' change: the toggle hands itself in.
    void PressSoundBtn(platform::ToggleButton* item);
    void PressMusicBtn(platform::ToggleButton* item);

    void Awake() override;
};
