/*
 * Sorts the vehicle's contacts into bumps, lost rubbish and the river. isHit links a bump to the
 * delayed ActiveHit that clears it; the other two paths ignore that flag, so a cooldown holds up
 * neither.
 */
#include "game/level/HitOther02.h"

#include <algorithm>

#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "game/level/HitObject.h"
#include "game/screens/UI_Lose.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void HitOther02::OnCollisionEnter(const Collision& collision) {
    // A bump during the cooldown returns before Invoke, so it does not lengthen the wait.
    if (MyGameManager::GetInstance()->isWin || isHit) return;
    GameObject* other = HitObject(collision);
    if (other == nullptr || other->CompareTag("Ground") || other->CompareTag("Rubbish")) return;
    MySoundManager::GetInstance()->PlaySound("carHit");
    Log::Info(other->tag(), this);
    Log::Info("lose", this);
    isHit = true;
    Invoke("ActiveHit", 1.0f);
}

void HitOther02::OnCollisionExit(const Collision& collision) {
    GameObject* other = HitObject(collision);
    if (other == nullptr || !other->CompareTag("Rubbish")) return;
    auto& collected = MyGameManager::GetInstance()->collectRubbishes;
    // Compares object identity, so only this very piece leaves the list; a piece that was never
    // collected changes nothing.
    auto it = std::find_if(collected.begin(), collected.end(), [other](const Ref<GameObject>& r) { return r.get() == other; });
    if (it != collected.end()) collected.erase(it);
}

void HitOther02::OnTriggerEnter(Collider* other) {
    if (other != nullptr && other->gameObject()->CompareTag("river")) Invoke("ShowLose", 0.6f);
}

void HitOther02::ActiveHit() { isHit = false; }

void HitOther02::ShowLose() { UI_Lose::LoseLevel(this); }
