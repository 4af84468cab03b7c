#pragma once
// The geometry a sprite or a text mesh hands to the renderer: quads in the object's local space
// (x right, y up, z 0), with texture coordinates into the atlas and a colour per vertex. Each
// quad is four vertices (lower-left, lower-right, upper-left, upper-right) and two triangles
// wound clockwise as seen from a camera looking down +z.

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace platform {

struct SpriteMesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;

    void Clear() {
        vertices.clear();
        uv.clear();
        colors.clear();
        triangles.clear();
    }
    bool empty() const { return vertices.empty(); }
    int quadCount() const { return static_cast<int>(vertices.size() / 4); }

    // A quad from `min` to `max` showing the texture from `uvMin` to `uvMax`; the two lower
    // vertices take `bottom`, the two upper ones `top`.
    void AddQuad(const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax, const Color& bottom,
                 const Color& top) {
        const int base = static_cast<int>(vertices.size());
        vertices.emplace_back(min.x, min.y, 0.0f);
        vertices.emplace_back(max.x, min.y, 0.0f);
        vertices.emplace_back(min.x, max.y, 0.0f);
        vertices.emplace_back(max.x, max.y, 0.0f);
        uv.emplace_back(uvMin.x, uvMin.y);
        uv.emplace_back(uvMax.x, uvMin.y);
        uv.emplace_back(uvMin.x, uvMax.y);
        uv.emplace_back(uvMax.x, uvMax.y);
        colors.push_back(bottom);
        colors.push_back(bottom);
        colors.push_back(top);
        colors.push_back(top);
        for (int i : {0, 2, 1, 2, 3, 1}) triangles.push_back(base + i);
    }
    void AddQuad(const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax, const Color& color) {
        AddQuad(min, max, uvMin, uvMax, color, color);
    }

    // The rectangle the vertices cover (zero when empty).
    void Bounds(Vector2& min, Vector2& max) const {
        if (vertices.empty()) {
            min = max = Vector2();
            return;
        }
        min = max = Vector2(vertices[0].x, vertices[0].y);
        for (const Vector3& v : vertices) {
            min = Vector2(v.x < min.x ? v.x : min.x, v.y < min.y ? v.y : min.y);
            max = Vector2(v.x > max.x ? v.x : max.x, v.y > max.y ? v.y : max.y);
        }
    }
};

}  // namespace platform
