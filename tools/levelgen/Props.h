#pragma once
// The pieces levels are made of: the materials and meshes they draw with, and props built from
// primitives (boxes, cones, lamps, trees, containers, buildings), each placed under a parent.

#include <filesystem>
#include <string>

#include "tools/levelgen/DataDoc.h"

namespace levelgen {

// Writes assets/Materials/Level/*.json and the meshes the props use (Meshes/Arrow.obj,
// Meshes/Cone.obj).
void WriteMaterialsAndMeshes(const std::filesystem::path& assets);

// "Materials/Level/<name>".
json Material(const std::string& name);

// A drawn primitive ("Cube", "Plane", "Cylinder", "Sphere", "Capsule" or a mesh path).
int Shape(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& mesh, const std::string& material);
// A static block: a cube that collides, of size `size` with its base at place.position.
int Block(DataDoc& d, const std::string& name, int parent, float x, float z, V3 size, float yaw, const std::string& material);
// A painted line on the ground, `length` along its local z.
int Line(DataDoc& d, const std::string& name, int parent, float x, float z, float width, float length, float yaw,
         const std::string& material = "PaintWhite");

int Cone(DataDoc& d, int parent, float x, float z);
int Barrel(DataDoc& d, int parent, float x, float z, const std::string& material);
int Lamp(DataDoc& d, int parent, float x, float z, float yaw, bool lit);
int Tree(DataDoc& d, int parent, float x, float z, float size);
int Container(DataDoc& d, int parent, float x, float z, float yaw, const std::string& material);
int Building(DataDoc& d, int parent, float x, float z, V3 size, float yaw, const std::string& wall);
int Fence(DataDoc& d, int parent, float x, float z, float length, float yaw);

}  // namespace levelgen
