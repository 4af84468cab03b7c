/*
 * Switches off the shovel load and each cycle load, skipping empty references.
 */
#include "game/machines/Stone02.h"

void Stone02::Start() {
    if (platform::GameObject* inShovel = obj.get()) inShovel->SetActive(false);
    for (const auto& load : objs02)
        if (platform::GameObject* go = load.get()) go->SetActive(false);
}
