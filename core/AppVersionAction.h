#pragma once
// Work that must run once per device when a version of the game first starts (moving stored
// data to a new form, say). Each action is keyed by version name and code in the key-value
// store and marked done before it runs, so an action that fails is never tried again. The ad
// facade adds this component when it starts; its work is done on its first frame.

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"

class AppVersionAction : public platform::Behaviour {
    PLATFORM_OBJECT(AppVersionAction, platform::Behaviour)
public:
    class VersionAction {
    public:
        VersionAction(std::string versionName, std::string versionCode, std::function<void()> additionAction)
            : versionName(std::move(versionName)), versionCode(std::move(versionCode)), additionAction(std::move(additionAction)) {}

        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;

        // "VersionAction (1.2:7)" for the name 1.2 and the code 7.
        std::string prefsKey() const { return "VersionAction (" + versionName + ":" + versionCode + ")"; }

        // Runs each entry's action at most once per device, in list order, whatever one of them
        // throws.
        static void CheckAndInvoke(const std::vector<VersionAction>& versionActions);
        void CheckAndInvokeVersionAction() const;
    };

    // This build's actions, in the order they must run (none yet).
    void SetVersionActions();
    // Bodies kept for the actions of later versions.
    void VersionCode_1_Action() {}
    void VersionCode_2_Action() {}

    void Start() override { SetVersionActions(); }
};
