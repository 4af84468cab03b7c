/*
 * Answers a player vehicle's collision with a sound, a log line and a lost level; anything else
 * leaves at the first test without a sound.
 */
#include "game/level/DongtaiBody.h"

#include "game/flow/MySoundManager.h"
#include "game/level/HitObject.h"
#include "game/screens/UI_Lose.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void DongtaiBody::OnCollisionEnter(const Collision& collision) {
    if (!IsPlayerVehicle(HitObject(collision))) return;
    MySoundManager::GetInstance()->PlaySound("carHit_move");
    Log::Info("lose", this);
    UI_Lose::LoseLevel(this);
}
