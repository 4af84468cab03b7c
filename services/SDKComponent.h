#pragma once
// Base of every component that takes part in ad flows. The ad facade calls these: a refresh of
// the component's ad state, the two social posts, and the end of a rewarded video that this
// component asked for.

#include "platform/runtime/Behaviour.h"

class SDKComponent : public platform::Behaviour {
    PLATFORM_OBJECT(SDKComponent, platform::Behaviour)
public:
    virtual void FreashData() {}
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    virtual void OnRewardAdCompleted() {}
};
