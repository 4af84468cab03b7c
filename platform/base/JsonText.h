#pragma once
// The one way text becomes JSON in the engine: scene and template files, data assets, the build
// list, the settings file. Every failure of the JSON library, whatever it is (bad syntax, a number
// out of range such as 1e400, text that is not UTF-8), comes back as false and one message that
// names the place ("parse error at line 3, column 5: ..."); nothing throws.
//
// Files that may hold secrets ask for the message without the text the parser last read, so no
// part of a value ever reaches the log.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

enum class JsonMessage { WithText, WithoutText };

bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error, JsonMessage message = JsonMessage::WithText);

}  // namespace platform
