/*
 * Runs one-time actions from a list, skipping those whose key already holds 1 in the key-value
 * store. Each action's outcome ends in the log and never reaches the caller.
 */
#include "core/AppVersionAction.h"

#include <exception>
#include <stdexcept>

#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"

using namespace platform;

void AppVersionAction::SetVersionActions() {
    const std::vector<VersionAction> actions;
    VersionAction::CheckAndInvoke(actions);
}

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& versionActions) {
    for (const VersionAction& action : versionActions) action.CheckAndInvokeVersionAction();
    Log::Info("End VersionAction Checker");
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
    const std::string key = prefsKey();
    if (PlayerPrefs::GetInt(key, 0) == 1) {
        Log::Info(key + " Has Been Invoke Addition Action");
        return;
    }
    // Marked first: an action that fails half way must not run again on the next start.
    PlayerPrefs::SetInt(key, 1);
    Log::Info(key + " begin Invoke Addition Action");
    try {
        // An empty function becomes an exception here, so it is logged like a failed action and
        // its key stays marked.
        if (!additionAction) throw std::invalid_argument("no action to invoke");
        additionAction();
        Log::Info(key + " end Invoke Addition Action");
    } catch (const std::exception& e) {
        // Swallowed after logging, so the loop in CheckAndInvoke goes on to the next action.
        Log::Error(key + " exception Invoke Addition Action : " + e.what());
    } catch (...) {
        Log::Error(key + " exception Invoke Addition Action : unknown error");
    }
}
