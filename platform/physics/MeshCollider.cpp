/*
 * Turns a vertex and index list into a Bullet shape, either a convex hull or an exact triangle
 * mesh. Each setter stores its data and calls ShapeChanged, after which BuildShape bakes the
 * requested scale into the points.
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsInternal.h"

namespace platform {

void MeshCollider::convex(bool value) {
    m_convex = value;
    ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::vertices(std::vector<Vector3> value) {
    m_vertices = std::move(value);
    ShapeChanged();
}

void MeshCollider::triangles(std::vector<int> value) {
    m_triangles = std::move(value);
    ShapeChanged();
}

ShapeBuild MeshCollider::BuildShape(const Vector3& scale, bool needConvex) const {
    ShapeBuild out;
    // Absolute values let mirrored scales such as -1 through, while a zero on any axis gives an
    // empty build.
    if (!(std::min({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}) > 1e-6f)) return out;
    if (m_vertices.empty()) return out;

    Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
    for (const Vector3& v : m_vertices) {
        const Vector3 p = Vector3::Scale(v, scale);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    const Vector3 extent = hi - lo;
    // This is the volume of the bounding box, not of the mesh: extents 2, 1 and 3 give 6, and a
    // flat mesh gives 0.
    out.volume = extent.x * extent.y * extent.z;

    if (m_convex || needConvex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which recalcLocalAabb then does once for all
        // points.
        for (const Vector3& v : m_vertices) hull->addPoint(physics_detail::ToBt(Vector3::Scale(v, scale)), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        out.shape = std::move(hull);
        return out;
    }

    auto mesh = std::make_unique<btTriangleMesh>();
    const int count = static_cast<int>(m_vertices.size());
    // Leftover indices are ignored, so seven indices make two triangles.
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        const int a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        mesh->addTriangle(physics_detail::ToBt(Vector3::Scale(m_vertices[a], scale)),
                          physics_detail::ToBt(Vector3::Scale(m_vertices[b], scale)),
                          physics_detail::ToBt(Vector3::Scale(m_vertices[c], scale)), true);
    }
    if (mesh->getNumTriangles() == 0) return out;
    // Bullet's mesh shape only points at the triangle data, so the build must carry the mesh along
    // for as long as the shape lives.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    out.mesh = std::move(mesh);
    return out;
}

}  // namespace platform
