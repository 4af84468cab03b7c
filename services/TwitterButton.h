#pragma once
// Opens the publisher's Twitter page (bound to buttons; the game-state object also uses it).

#include "platform/runtime/Behaviour.h"

class TwitterButton : public platform::Behaviour {
    PLATFORM_OBJECT(TwitterButton, platform::Behaviour)
public:
    static void OpenTwitter();
    void OpenTwitterPage() { OpenTwitter(); }
};
