#pragma once
// The info window: a message with an OK button, or Yes and No, that answers by sending a named
// message to a target object and then closes. Made afresh from the template "Dialog" for each
// call, under the FWindow anchor; only one is open at a time. The answer messages run without
// a guard.

#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Text.h"

class InfoWindowsCtrl : public platform::Behaviour {
    PLATFORM_OBJECT(InfoWindowsCtrl, platform::Behaviour)
public:
    platform::Ref<platform::Text> info;
    platform::Ref<platform::Transform> body;
    platform::Ref<platform::GameObject> messTarget;
    std::string messFunction;
    std::string noFunction;
    // Shown and hidden by their scale, never by activation.
    platform::Ref<platform::GameObject> ok;
    platform::Ref<platform::GameObject> yes;
    platform::Ref<platform::GameObject> no;
    platform::Ref<platform::GameObject> buytip;

    // The window now open.
    inline static platform::Ref<InfoWindowsCtrl> sington;
    // What the advert layer shows when no advert is available.
    inline static const std::string notAdCheckinternet = "Please check you internet connection!";

    // Opens a window for `target`: a tip with OK alone (isTip), or Yes and No. The message names
    // may be empty for none; showTip activates the optional tip object.
    static void AddInfo(platform::GameObject* target, const std::string& info, const std::string& yesFunction, bool isTip,
                        const std::string& nofunction, bool showTip);

    void OnYes();
    void OnNo();

    static void ResetStatics() { sington.Reset(); }

private:
    void Answer(const std::string& message);
};
