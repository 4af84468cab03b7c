#pragma once
// The two buttons of a rubbish-loading machine: collect lowers the shovel and the jib together;
// out tips the shovel the other way at double speed and lowers the jib, starting only the jib
// (the shovel's new direction counts once the shovel is already moving). Both switch the chase
// camera to "Camera1".

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class CraneJib;
class Shovels;

class CollectOrOutRubbish : public platform::Behaviour {
    PLATFORM_OBJECT(CollectOrOutRubbish, platform::Behaviour)
public:
    platform::Ref<Shovels> shovels;
    platform::Ref<CraneJib> craneJib;

    void CollectRubish();
    void OutRubish();
};
