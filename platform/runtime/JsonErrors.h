#pragma once
// JSON library errors as the engine's messages show them.

#include <exception>
#include <string>

namespace platform {

// "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the bracket.
inline std::string JsonErrorText(const std::exception& e) {
    std::string what = e.what();
    if (!what.empty() && what.front() == '[') {
        auto close = what.find("] ");
        if (close != std::string::npos) what = what.substr(close + 2);
    }
    return what;
}

}  // namespace platform
