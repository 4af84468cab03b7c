#pragma once
// The bridge to Android's platform classes, as far as the game uses it: the current activity's
// package manager and its launch-intent query. Off the phone it is a stand-in whose installed
// packages are set by the program (or a test), which records every query. In the editor there
// is no bridge: every query fails.

#include <string>
#include <vector>

namespace platform {

class AndroidBridge {
public:
    struct LaunchIntentAnswer {
        bool failed = false;     // the bridge could not be used; `error` says why
        bool hasIntent = false;  // the package can be launched (it is installed)
        std::string error;
    };

    // currentActivity.getPackageManager().getLaunchIntentForPackage(packageName)
    static LaunchIntentAnswer GetLaunchIntentForPackage(const std::string& packageName);

    static void SetInstalledPackages(std::vector<std::string> packages);
    // Package names asked about, oldest first.
    static const std::vector<std::string>& queries();
    static void Reset();
};

}  // namespace platform
