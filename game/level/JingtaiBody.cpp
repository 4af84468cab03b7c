/*
 * Plays the hit sound before it asks what collided, then logs and loses the level for a player
 * vehicle only.
 */
#include "game/level/JingtaiBody.h"

#include "game/flow/MySoundManager.h"
#include "game/level/HitObject.h"
#include "game/screens/UI_Lose.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void JingtaiBody::OnCollisionEnter(const Collision& collision) {
    MySoundManager::GetInstance()->PlaySound("carHit");
    if (!IsPlayerVehicle(HitObject(collision))) return;
    Log::Info("lose", this);
    UI_Lose::LoseLevel(this);
}
