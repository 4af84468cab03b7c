/*
 * Sets the rate once in Start and needs no per-frame work.
 */
#include "game/vehicle/Yan.h"

#include "platform/render/ParticleSystem.h"

using namespace platform;

void Yan::Start() {
    if (ParticleSystem* ps = yan.get()) ps->emissionRate(20.0f);
}
