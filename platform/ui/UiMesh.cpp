/*
 * Appends shapes to a mesh's vertex and index arrays as triangles. Indices are offset by the
 * vertex count before the shape, so shapes can be added one after another.
 */
#include "platform/ui/UiMesh.h"

#include <algorithm>

namespace platform {

void UiMesh::AddQuad(const Rect& pos, const Rect& uv, Color32 color) {
    AddQuad(pos.min(), pos.max(), uv.min(), uv.max(), color);
}

void UiMesh::AddQuad(Vector2 p0, Vector2 p1, Vector2 t0, Vector2 t1, Color32 color) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({Vector3(p0.x, p0.y, 0.0f), Vector2(t0.x, t0.y), color});
    vertices.push_back({Vector3(p0.x, p1.y, 0.0f), Vector2(t0.x, t1.y), color});
    vertices.push_back({Vector3(p1.x, p1.y, 0.0f), Vector2(t1.x, t1.y), color});
    vertices.push_back({Vector3(p1.x, p0.y, 0.0f), Vector2(t1.x, t0.y), color});
    // With 4 vertices already there, the triangles are 4,5,6 and 6,7,4, sharing the lower-left to
    // upper-right diagonal.
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

void UiMesh::AddFan(const std::vector<UIVertex>& points) {
    if (points.size() < 3) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    // Five points on an empty mesh give 0,1,2, then 0,2,3, then 0,3,4.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

Rect UiMesh::Bounds() const {
    if (vertices.empty()) return Rect();
    // Starting from zero instead would stretch the bounds to the origin.
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const UIVertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace platform
