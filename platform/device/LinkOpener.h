#pragma once
// Opens a link in the browser or the store app. Every link opened in a run is kept (tests read
// opened()); on the desktop, web links also go to the system's opener (see SetLauncher).

#include <functional>
#include <string>
#include <vector>

namespace platform {

class LinkOpener {
public:
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& opened();
    static void ClearOpened();
    // What also receives every link (the desktop app passes the system opener); none by default.
    static void SetLauncher(std::function<void(const std::string&)> launcher);
    // The desktop's opener: web links (http and https) go to xdg-open as one argument, never
    // through a shell; any other link is only logged.
    static void LaunchWithSystem(const std::string& url);
};

}  // namespace platform
