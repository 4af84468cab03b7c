/*
 * Records every non-empty link in a process-wide list, then hands it to the launcher if one was
 * set. LaunchWithSystem fits that launcher slot but also works alone, starting a child process per
 * web link and waiting for it.
 */
#include "platform/device/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/base/Log.h"

extern char** environ;

namespace platform {

namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> links;
    return links;
}
std::function<void(const std::string&)>& Launcher() {
    static std::function<void(const std::string&)> launcher;
    return launcher;
}
}  // namespace

void LinkOpener::OpenURL(const std::string& url) {
    if (url.empty()) {
        Log::Warning("No link to open");
        return;
    }
    Opened().push_back(url);
    Log::Info("Open link: " + url);
    // An empty std::function would throw when called.
    if (Launcher()) Launcher()(url);
}

const std::vector<std::string>& LinkOpener::opened() { return Opened(); }
void LinkOpener::ClearOpened() { Opened().clear(); }
void LinkOpener::SetLauncher(std::function<void(const std::string&)> launcher) { Launcher() = std::move(launcher); }

void LinkOpener::LaunchWithSystem(const std::string& url) {
    // Searching back from position 0 matches only a prefix, so a scheme later in the link does not
    // count.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("No system opener for links (xdg-open)");
        return;
    }
    // xdg-open hands the link over and returns at once.
    int status = 0;
    // Reaps the child, which would otherwise stay a zombie.
    waitpid(pid, &status, 0);
}

}  // namespace platform
