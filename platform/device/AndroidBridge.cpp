/*
 * Answers launch-intent queries from a process-wide list of installed packages and logs each name
 * asked about outside the editor. Callers set the list first, query, then read the log; Reset
 * clears both.
 */
#include "platform/device/AndroidBridge.h"

#include <algorithm>

#include "platform/base/Application.h"

namespace platform {

namespace {

struct State {
    std::vector<std::string> installed;
    std::vector<std::string> queries;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

AndroidBridge::LaunchIntentAnswer AndroidBridge::GetLaunchIntentForPackage(const std::string& packageName) {
    // Returns before the name is recorded, so editor queries leave no trace in queries().
    if (Application::isEditor()) return {true, false, "No Android bridge in the editor"};
    state().queries.push_back(packageName);
    const auto& installed = state().installed;
    return {false, std::find(installed.begin(), installed.end(), packageName) != installed.end(), ""};
}

void AndroidBridge::SetInstalledPackages(std::vector<std::string> packages) { state().installed = std::move(packages); }

// A live reference: later queries and Reset change what it shows.
const std::vector<std::string>& AndroidBridge::queries() { return state().queries; }

void AndroidBridge::Reset() { state() = State{}; }

}  // namespace platform
