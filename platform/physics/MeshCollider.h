#pragma once
// A collider made of triangles: vertices in local space and three indices per triangle.
// Static geometry keeps the exact triangles; a convex mesh collider (and any mesh on a moving
// body, where only convex shapes collide) uses the convex hull of the vertices.

#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

class MeshCollider : public Collider {
    PLATFORM_OBJECT(MeshCollider, Collider)
public:
    bool convex() const { return m_convex; }
    void convex(bool value);

    // Triangles whose indices fall outside the vertex list are dropped.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    const std::vector<int>& triangles() const { return m_triangles; }
    void vertices(std::vector<Vector3> value);
    void triangles(std::vector<int> value);

protected:
    ShapeBuild BuildShape(const Vector3& scale, bool needConvex) const override;

private:
    bool m_convex = false;
    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
};

}  // namespace platform
