#pragma once
// Opens a link in the browser or the store app. The engine keeps the links it was asked to open
// (tests read them); the program that hosts the game may hand them on to the desktop.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class LinkOpener {
public:
    static void Open(const std::string& url);
    // Links opened since the last reset, oldest first.
    static const std::vector<std::string>& opened();
    // Where opened links go besides the record (none by default).
    static void SetHandler(std::function<void(const std::string&)> handler);
    static void Reset();
};

}  // namespace platform
