#pragma once
// The pieces levels are made of: the materials they draw with, the meshes of the pieces that
// move (cones, the guide arrow), and props (blocks, lines, lamps, trees, containers, buildings,
// fences, barrels). A static prop's look is baked into the level's scenery mesh and only its
// colliders are objects; what moves is an object of its own.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/DataDoc.h"
#include "tools/levelgen/MeshBaker.h"

namespace levelgen {

// Writes assets/Materials/Level/*.json, Meshes/Arrow.obj and Meshes/Cone.obj.
void WriteMaterialsAndMeshes(const std::filesystem::path& assets);

// "Materials/Level/<name>".
json Material(const std::string& name);

// A drawn primitive ("Cube", "Plane", ...) or mesh file ("Meshes/Cone.obj") of one material.
int Shape(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& mesh, const std::string& material);
// An object drawing a baked mesh, with one material per part in the mesh's order.
int BakedObject(DataDoc& d, const std::string& name, int parent, const Place& place, const std::string& mesh,
                const std::vector<std::string>& materials);

// Where a level's props go: its objects under `root`, the looks of its static props into
// `scenery` (both in the level's space).
struct Yard {
    DataDoc& d;
    int root;
    MeshBaker& scenery;
};

// A static block of size `size` standing on the ground at (x, z).
int Block(Yard& y, const std::string& name, float x, float z, V3 size, float yaw, const std::string& material);
// A painted line on the ground, `length` along its local z, placed by `at`.
void Line(MeshBaker& b, const Mat34& at, float x, float z, float width, float length, float yaw, const std::string& material = "PaintWhite");

int Cone(Yard& y, float x, float z);
void Barrel(Yard& y, float x, float z, const std::string& material);
void Lamp(Yard& y, float x, float z, float yaw, bool lit);
void Tree(Yard& y, float x, float z, float size);
void Container(Yard& y, float x, float z, float yaw, const std::string& material);
void Building(Yard& y, float x, float z, V3 size, float yaw, const std::string& wall);
void Fence(Yard& y, float x, float z, float length, float yaw);

}  // namespace levelgen
