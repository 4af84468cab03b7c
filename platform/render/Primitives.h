#pragma once
// The built-in shapes, as meshes shared by everything in a world that asks for them, and as
// ready objects (a mesh filter and a mesh renderer with the default lit material):
//   Cube      1 x 1 x 1, centred; each face has the whole texture
//   Sphere    radius 0.5; u around (from -x), v from the south pole
//   Capsule   height 2 along y, radius 0.5; uvs as the sphere's, stretched over the height
//   Cylinder  height 2 along y, radius 0.5; side u around, v up; caps mapped from above
//   Plane     10 x 10 in x and z, facing up, 10 x 10 cells; u along x, v along z
//   Quad      1 x 1 in x and y, facing -z (towards a camera behind it); (0, 0) lower left
// Data files name them as {"type": "Mesh", "fields": {"primitive": "Cube"}}; assets/Meshes
// holds one such file per shape. No collider is added (physics is a layer of its own).

#include "platform/render/Mesh.h"

namespace platform {

class GameObject;

class Primitives {
public:
    static Mesh* Get(PrimitiveType type);
    // Fills `mesh` with the shape (replacing what it held).
    static void Build(PrimitiveType type, Mesh& mesh);
};

// A new object named after the shape, drawing it with the default material.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace platform
