#pragma once
// A marker on a shovel's collecting side; it has no behaviour of its own.

#include "platform/runtime/Behaviour.h"

class ShovelsCollectR : public platform::Behaviour {
    PLATFORM_OBJECT(ShovelsCollectR, platform::Behaviour)
};
