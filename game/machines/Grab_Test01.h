#pragma once
// The scripted digger. Setting isScoop01 starts its scoop cycle; the parking goals do so after
// a successful parking and the level start on the levels that open with a scoop.
//
// Only the start flag is here so far: the cycle's joints and stages, and its call to move the
// level on when it ends, are the digger's own work.

#include "platform/runtime/Behaviour.h"

class Grab_Test01 : public platform::Behaviour {
    PLATFORM_OBJECT(Grab_Test01, platform::Behaviour)
public:
    bool isScoop01 = false;
};
