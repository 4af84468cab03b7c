#pragma once
// Meshes from Wavefront OBJ files (through tinyobjloader) and the stand-ins that show a file
// which could not be had: a magenta texture, a cube drawn in the error colour. Loading a file
// that is missing or unreadable logs one error line naming the file and its asset path, and
// answers the stand-in, so the game goes on.
//
// OBJ files are right-handed with counter-clockwise faces, as modelling tools write them; the
// loader mirrors x, which makes them left-handed and clockwise like the game's own meshes. Each
// material of the file (usemtl) becomes a sub-mesh, in the order they first appear.

#include <string>

namespace platform {

class Mesh;
class Texture2D;

// nullptr with `error` set when the file cannot be read.
Mesh* LoadObjMesh(const std::string& filePath, std::string& error);

// Registers the .obj loader and the stand-ins for images and meshes.
void RegisterMeshAndImageFiles();

// The shared magenta texture of the current world.
Texture2D* PlaceholderTexture();
// A cube that draws in the error colour, named after what it stands for.
Mesh* PlaceholderMesh(const std::string& name);

}  // namespace platform
