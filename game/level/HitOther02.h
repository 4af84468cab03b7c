#pragma once
// The vehicle's hit sensor. A bump into anything but the ground or rubbish sounds "carHit",
// at most once a second (a bump does not lose the level); rubbish that stops touching the
// vehicle leaves the run's collected list; and driving into the river (a trigger tagged
// "river") loses the level 0.6 s later, unless it was won in between.

#include "platform/runtime/Behaviour.h"

class HitOther02 : public platform::Behaviour {
    PLATFORM_OBJECT(HitOther02, platform::Behaviour)
public:
    // Ends the hit sound's cooldown.
    void ActiveHit();
    void ShowLose();

    bool coolingDown() const { return isHit; }

    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionExit(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider* other) override;

private:
    bool isHit = false;
};
