/*
 * Turns enable and disable events into lock calls on TimeManager, keyed by this component's own
 * object unless the caller passes another. The active scene's name is read afresh at each check.
 */
#include "core/TimeFreezer.h"

#include <unicode/unistr.h>

#include "core/TimeManager.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"

using namespace platform;

namespace {
// Full Unicode mapping, so accented letters match whatever their case; the result may be longer
// than the input, as "ß" becomes "SS".
std::string Upper(const std::string& s) {
    std::string out;
    icu::UnicodeString::fromUTF8(s).toUpper().toUTF8String(out);
    return out;
}
}  // namespace

void TimeFreezer::FreezeTime() { TimeManager::FreezeTime(gameObject()); }
void TimeFreezer::UnFreezeTime() { TimeManager::UnFreezeTime(gameObject()); }
void TimeFreezer::FreezeTime(GameObject* item) { TimeManager::FreezeTime(item); }
void TimeFreezer::UnFreezeTime(GameObject* item) { TimeManager::UnFreezeTime(item); }

void TimeFreezer::CheckFreezeTime() {
    if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

void TimeFreezer::CheckUnFreezeTime() {
    if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

bool TimeFreezer::CheckSceneKeywords() const {
    const std::string sceneName = Upper(SceneManager::GetActiveScene().name());
    // An empty keyword matches every scene, as find returns 0 for it; an empty list matches none.
    for (const std::string& keyword : freezeTimeSceneKeywords)
        if (sceneName.find(Upper(keyword)) != std::string::npos) return true;
    return false;
}
