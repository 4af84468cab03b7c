/*
 * gasTime is a store of seconds that fills while the motor pulls and drains otherwise, and its
 * share of gastLimitTime sets the emission rate of the exhausts.
 */
#include "game/vehicle/ExhaustControl.h"

#include "game/vehicle/Car.h"
#include "platform/base/Mathf.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"

using namespace platform;

void ExhaustControl::Update() {
    const float dt = Time::deltaTime();
    const bool pulling = carTarget && carTarget->motorDir != 0;
    gasTime = Mathf::Clamp(gasTime + (pulling ? dt : -dt), 0.0f, gastLimitTime);
    // With the defaults, one second of pull gives 5 * 1 / 2 = 2.5; a limit of zero gives no smoke
    // instead of a division by zero.
    particleCount = gastLimitTime > 0.0f ? maxParticleCount * gasTime / gastLimitTime : 0.0f;
    for (const Ref<ParticleSystem>& e : exhausts)
        if (ParticleSystem* ps = e.get()) ps->emissionRate(particleCount);
}
