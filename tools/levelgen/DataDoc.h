#pragma once
// Writing the game's scene and template files: objects with their transforms and components,
// each given the next local id, and references between them as {"ref": id}. Files come out
// the same for the same calls, so they can be kept in the repository and compared.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace levelgen {

using json = nlohmann::json;
using V3 = std::array<float, 3>;

// Where an object stands relative to its parent.
struct Place {
    V3 position{0, 0, 0};
    V3 euler{0, 0, 0};
    V3 scale{1, 1, 1};
};

inline Place At(float x, float y, float z) { return Place{{x, y, z}}; }
inline Place At(float x, float y, float z, float yaw) { return Place{{x, y, z}, {0, yaw, 0}}; }

json Vec(float x, float y, float z);
json Vec(float x, float y);
json Rgba(float r, float g, float b, float a = 1.0f);
json Asset(const std::string& path);
json Ref(int id);
// A listener bound in data: the method of a component type on an object.
json Call(int objectId, const std::string& component, const std::string& method);

class DataDoc {
public:
    // Adds an object under `parent` (0 for a root) and answers its id.
    int Object(const std::string& name, int parent = 0, const Place& place = {});
    // Adds a component and answers its id.
    int Component(int object, const std::string& type, json fields = json::object());
    void Tag(int object, const std::string& tag);
    void Layer(int object, int layer);
    void Inactive(int object);
    // The object's transform becomes a rect transform with these layout values.
    void Rect(int object, json fields);
    int TransformOf(int object) const;
    // Copies every object of another template file in, with its ids moved past this file's
    // (references inside it follow); its root goes under `parent` at `place`. Answers the ids
    // of the copied objects by their names (the first of each name).
    std::vector<std::pair<std::string, int>> Copy(const std::filesystem::path& file, int parent, const Place& place,
                                                  const std::string& rootName);

    // For wiring copied templates: the id of the first component of `type` on an object (0 when
    // there is none), a field of a component set or replaced, an object moved, and an object
    // taken out with everything below it.
    int ComponentOf(int object, const std::string& type);
    void Set(int component, const std::string& field, json value);
    void Move(int object, const Place& place);
    void Remove(int object);

    void Save(const std::filesystem::path& file) const;

private:
    json& Find(int object);
    int m_next = 1;
    json m_objects = json::array();
};

// The id of the named object among copied ones (0 when absent).
int Named(const std::vector<std::pair<std::string, int>>& objects, const std::string& name);

}  // namespace levelgen
