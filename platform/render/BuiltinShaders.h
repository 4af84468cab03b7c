#pragma once
// The built-in shader set behind Shader::Find (sources in BuiltinShaders.cpp).

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Shader;

struct BuiltinShaderMaker {
    // A new shader of that name with its source and state, or nullptr for an unknown name.
    static std::unique_ptr<Shader> Make(std::string_view name);
    static void SetSource(Shader& s, std::string vertex, std::string fragment);
};

}  // namespace platform
