/*
 * Writes directions and activity flags into the shovel and the jib; the jib turns only when
 * CraneJib::Update next reads them. An unset reference is skipped, so either part works alone.
 */
#include "game/machines/CollectOrOutRubbish.h"

#include "game/machines/CraneJib.h"
#include "game/machines/MachineHooks.h"
#include "game/machines/Shovels.h"

void CollectOrOutRubbish::CollectRubish() {
    machines::SwitchChaseCamera("Camera1", this);
    if (Shovels* s = shovels.get()) {
        s->dir = -1;
        s->isActive = true;
    }
    if (CraneJib* j = craneJib.get()) {
        j->dir = -1;
        j->isActive = true;
    }
}

void CollectOrOutRubbish::OutRubish() {
    machines::SwitchChaseCamera("Camera1", this);
    if (Shovels* s = shovels.get()) s->dir = 2;
    if (CraneJib* j = craneJib.get()) {
        j->dir = -1;
        j->isActive = true;
    }
}
