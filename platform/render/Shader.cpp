/*
 * Finds built-in shaders by name and makes shaders from given source, handing both to the current
 * world's asset store. Built-in ones are remembered in a system of that world, so finding a name
 * again gives the same object while it lives.
 */
#include "platform/render/Shader.h"

#include <memory>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/render/AssetStore.h"
#include "platform/render/BuiltinShaders.h"

namespace platform {

void BuiltinShaderMaker::SetSource(Shader& s, std::string vertex, std::string fragment) {
    s.m_vertex = std::move(vertex);
    s.m_fragment = std::move(fragment);
}

namespace {
// The built-in shaders a world has asked for so far.
class BuiltinShaderCache : public WorldSystem {
public:
    explicit BuiltinShaderCache(World&) {}
    std::unordered_map<std::string, Ref<Shader>> shaders;
};
}  // namespace

Shader::~Shader() { gpu.Release(GpuKind::Shader); }

Shader* Shader::Find(std::string_view name) {
    auto& cache = World::Current().System<BuiltinShaderCache>().shaders;
    std::string key(name);
    // An entry whose shader is gone tests false, so the shader is made anew and replaces it.
    if (auto it = cache.find(key); it != cache.end() && it->second) return it->second.get();
    std::unique_ptr<Shader> made = BuiltinShaderMaker::Make(name);
    // Failures are not cached, so each request for an unknown name warns again.
    if (!made) {
        Log::Warning("Shader.Find: there is no shader named \"" + key + "\"");
        return nullptr;
    }
    made->name(key);
    Shader* s = AssetStore::Current().Adopt(std::move(made));
    cache[key] = s;
    return s;
}

Shader* Shader::Create(std::string name, std::string vertexSource, std::string fragmentSource) {
    auto s = std::make_unique<Shader>();
    s->name(std::move(name));
    // The sources are private to Shader, so they are set through its friend.
    BuiltinShaderMaker::SetSource(*s, std::move(vertexSource), std::move(fragmentSource));
    return AssetStore::Current().Adopt(std::move(s));
}

}  // namespace platform
