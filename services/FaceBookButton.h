#pragma once
// Opens the publisher's Facebook page (bound to buttons; the game-state object also uses it).

#include "platform/runtime/Behaviour.h"

class FaceBookButton : public platform::Behaviour {
    PLATFORM_OBJECT(FaceBookButton, platform::Behaviour)
public:
    static void OpenFacebook();
    void OpenFacebookPage() { OpenFacebook(); }
};
