#pragma once
// Triangles of interface graphics: positions, colours and texture coordinates. A graphic's mesh
// is kept in its own rect's space; the canvas batcher moves it into canvas space.

#include <cstdint>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderBackend.h"

namespace platform {

// The renderer's stream vertex (position, uv, colour), so batches go to it as they are.
using UIVertex = DrawVertex;

struct UiMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }

    // A rectangle from `pos` with uvs across `uv` (both min/max corners), corners in the order
    // lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const Rect& pos, const Rect& uv, Color32 color);
    void AddQuad(Vector2 posMin, Vector2 posMax, Vector2 uvMin, Vector2 uvMax, Color32 color);
    // A polygon that every point of can see `points[0]` (convex shapes, wedges around their
    // centre), as a fan from that point.
    void AddFan(const std::vector<UIVertex>& points);
    // Bounds of the positions in the mesh's own space (an empty rect for an empty mesh).
    Rect Bounds() const;
};

}  // namespace platform
