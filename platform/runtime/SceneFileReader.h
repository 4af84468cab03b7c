#pragma once
// Reads scene and template data files and builds their objects.
//
// The format (JSON):
//   {
//     "objects": [
//       { "id": 1, "name": "Canvas", "tag": "Parent", "layer": 5, "active": true,
//         "transform": { "id": 2, "type": "RectTransform", "fields": { "localPosition": [0, 1, 0] } },
//         "components": [ { "id": 3, "type": "UI_Game", "fields": { "carTarget": { "ref": 17 } } } ] },
//       { "id": 4, "name": "Child", "parent": 1, ... }
//     ]
//   }
// A transform's rotation may also be given as "localEulerAngles": [x, y, z] (degrees), which is
// easier to write by hand; files written by the engine keep "localRotation".
// Objects are listed parents first; children of one parent appear in sibling order. A
// transform's fields are read as its object is made, before the objects after it: a reference
// among them can only name an object listed earlier. Everything
// but "objects" may be left out: absent values keep their defaults (name "GameObject", tag
// "Untagged", layer 0, active, a plain transform, the type's own field values). Ids are local to
// the file and shared by objects, transforms and components; fields refer to them as
// {"ref": id}, to assets as {"asset": "path under assets/"}.
//
// Component types and fields the registry does not know are reported (file, object, name) and
// skipped; so are values that do not fit their field. A file that breaks the format (bad JSON,
// a missing or mistyped key, an unknown parent, a repeated id) is one error line naming the file
// and the place, and nothing is built.
//
// Building can be spread over frames (background scene loads): Parse once, then Step until done.
// Objects are created in the given scene, or in the world's creation scene; they do not wake
// here. Until Release is called, the reader destroys what it built when it goes.

#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Scene;

class SceneFileReader {
public:
    // `fileName` names the file in messages (its asset path); `target` is where roots go (null:
    // the world's creation scene at each step).
    SceneFileReader(std::string fileName, std::string text, Scene* target = nullptr);
    // From a document already parsed (asset loading looks at it first).
    SceneFileReader(std::string fileName, nlohmann::json&& document, Scene* target = nullptr);
    ~SceneFileReader();
    SceneFileReader(const SceneFileReader&) = delete;
    SceneFileReader& operator=(const SceneFileReader&) = delete;

    // Checks the whole file; false (after one error line) when it is malformed.
    bool Parse();
    // Does up to `budget` objects' worth of building; answers true once everything is built.
    bool Step(std::size_t budget);
    bool done() const;
    float progress() const;
    std::size_t objectCount() const;

    // The root objects built, in file order.
    std::vector<GameObject*> roots() const;
    // The objects are the caller's from now on.
    void Release();
    // Destroys what was built (nothing woke, so no callbacks run).
    void Abort();

    // Parses and builds all at once. False when the file is malformed (nothing is built then).
    static bool Build(std::string fileName, std::string text, Scene* target = nullptr,
                      std::vector<GameObject*>* roots = nullptr);
    // The same for a file under the assets folder.
    static bool BuildFile(const std::string& assetPath, Scene* target = nullptr, std::vector<GameObject*>* roots = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace platform
