#pragma once
// A test panel whose buttons open each layout of the message box; every answer re-shows the
// same box with a line saying what was chosen.

#include <string>

#include "platform/runtime/Behaviour.h"

class MessageBoxDemo : public platform::Behaviour {
    PLATFORM_OBJECT(MessageBoxDemo, platform::Behaviour)
public:
    void ShowOkTip();
    void ShowYesNo();
    void ShowOption();
    void ShowMessage(std::string text);
};
