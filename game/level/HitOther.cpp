/*
 * Logs each collision without looking at what was hit.
 */
#include "game/level/HitOther.h"

#include "platform/runtime/ObjectLog.h"

void HitOther::OnCollisionEnter(const platform::Collision&) { platform::Log::Info("lose", this); }
