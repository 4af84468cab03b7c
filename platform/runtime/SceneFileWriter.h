#pragma once
// Writes objects in the data file format SceneFileReader reads (see there): every object below
// the given roots, parents first and children in sibling order, with its transform and
// components. Field values equal to the type's defaults are left out. References to objects
// written in the same file become {"ref": id}, references to loaded assets {"asset": path};
// references to anything else are not kept (null). Reading the text back gives the same
// objects.

#include <string>
#include <vector>

namespace platform {

class GameObject;
class Scene;

class SceneFileWriter {
public:
    static std::string Write(const std::vector<const GameObject*>& roots);
    static std::string Write(const Scene& scene);
    // A template: one root and everything below it.
    static std::string Write(const GameObject& root);
};

}  // namespace platform
