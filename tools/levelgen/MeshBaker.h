#pragma once
// Static scenery baked into one mesh: boxes, cylinders, spheres and shaped solids, each placed
// by a matrix and given a material; the mesh has one part per material, in the order the
// materials first come. A level draws its scenery with one renderer instead of one per piece.
// Written as a Wavefront OBJ file (right-handed, faces counter-clockwise, which is how the
// game's loader reads them), with normals and texture coordinates.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/DataDoc.h"

namespace levelgen {

// An affine placement: rotation and scale in the 3 x 3 part, then the position.
struct Mat34 {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};  // rows
    V3 t{0, 0, 0};

    V3 Point(const V3& p) const;
    V3 Direction(const V3& d) const;
    Mat34 operator*(const Mat34& local) const;
    // The game's placement: Euler degrees applied z, then x, then y; left-handed, y up.
    static Mat34 Of(const Place& p);
};

class MeshBaker {
public:
    // A unit cube (-0.5..0.5), a cylinder of radius 0.5 from y -1 to 1, a sphere of radius 0.5,
    // as the game's primitives are.
    void Box(const Mat34& at, const std::string& material);
    void Cylinder(const Mat34& at, const std::string& material, int sides = 14);
    void Sphere(const Mat34& at, const std::string& material, int rings = 8, int sides = 14);
    // A prism: the outline (x, z, counter-clockwise seen from above) from y0 up to y1.
    void Prism(const Mat34& at, const std::string& material, const std::vector<std::array<float, 2>>& outline, float y0, float y1);
    // A solid of revolution about y through the rings (radius, y), closed at both ends.
    void Lathe(const Mat34& at, const std::string& material, const std::vector<std::array<float, 2>>& rings, int sides = 16);

    bool empty() const { return m_parts.empty(); }
    // The materials of the parts, in order.
    std::vector<std::string> materials() const;
    void Write(const std::filesystem::path& file, const std::string& comment) const;

private:
    struct Vertex {
        V3 p, n;
        std::array<float, 2> uv;
    };
    struct Part {
        std::string material;
        std::vector<Vertex> vertices;
        std::vector<int> triangles;
    };
    Part& PartFor(const std::string& material);
    // A triangle of placed vertices, wound to face its normals.
    void Tri(Part& part, const Vertex& a, const Vertex& b, const Vertex& c);
    void Quad(Part& part, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    Vertex Placed(const Mat34& at, const V3& p, const V3& n, std::array<float, 2> uv) const;
    std::vector<Part> m_parts;
};

}  // namespace levelgen
