/*
 * Stores vertex data and triangle lists, and raises the version whenever either is edited, so that
 * copies made elsewhere can be seen to be stale. Vertices have to come before triangles, because
 * each index list is checked against the current vertex count; PendTriangles holds a list back
 * until vertices() runs. A refused list changes neither the data nor the version.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/render/AssetStore.h"

namespace platform {

Mesh::~Mesh() { gpu.Release(GpuKind::Mesh); }

Mesh* Mesh::Create() { return AssetStore::Current().Adopt(std::make_unique<Mesh>()); }

Mesh* Mesh::Create(const Mesh& source) {
    Mesh* m = Create();
    m->name(source.name());
    m->CopyFrom(source);
    return m;
}

void Mesh::CopyFrom(const Mesh& source) {
    m_vertices = source.m_vertices;
    m_normals = source.m_normals;
    m_uv = source.m_uv;
    m_colors = source.m_colors;
    m_subMeshes = source.m_subMeshes;
    // Taken over rather than recalculated, so bounds set by hand on the source survive the copy.
    m_bounds = source.m_bounds;
    isPlaceholder = source.isPlaceholder;
    Changed();
}

void Mesh::vertices(std::vector<Vector3> v) {
    m_vertices = std::move(v);
    // This overwrites bounds set by hand; set those after the vertices.
    RecalculateBounds();
    Changed();
    // The exchange empties the pending list before it is checked, so it is tried once and not kept
    // if refused.
    if (!m_pendingTriangles.empty()) triangles(std::exchange(m_pendingTriangles, {}));
}

void Mesh::PendTriangles(std::vector<int> indices) {
    if (m_vertices.empty()) m_pendingTriangles = std::move(indices);
    else triangles(std::move(indices));
}

void Mesh::normals(std::vector<Vector3> v) {
    m_normals = std::move(v);
    Changed();
}

void Mesh::uv(std::vector<Vector2> v) {
    m_uv = std::move(v);
    Changed();
}

void Mesh::colors(std::vector<Color> v) {
    m_colors = std::move(v);
    Changed();
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : m_subMeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

void Mesh::triangles(std::vector<int> indices) {
    if (!ValidTriangles(indices)) return;
    m_subMeshes.assign(1, std::move(indices));
    Changed();
}

// With 4 vertices, {0, 1, 2} passes, {0, 1, 4} fails because 4 is past the last index 3, and {0,
// 1} fails because it is no whole triangle. An empty list passes, which lets a caller clear a
// sub-mesh.
bool Mesh::ValidTriangles(const std::vector<int>& indices) const {
    const int n = vertexCount();
    if (indices.size() % 3 == 0 && std::none_of(indices.begin(), indices.end(), [n](int i) { return i < 0 || i >= n; }))
        return true;
    Log::Error("Mesh: some triangle indices of \"" + name() +
               "\" are out of the vertex range or do not make whole triangles; the triangles are kept as they were");
    return false;
}

void Mesh::subMeshCount(int count) {
    // Shrinking drops the triangles of the sub-meshes cut off; growing adds empty ones. At least
    // one remains, even for a count of 0.
    m_subMeshes.resize(static_cast<std::size_t>(std::max(1, count)));
    Changed();
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh.SetTriangles: sub-mesh " + std::to_string(subMesh) + " is out of range in \"" + name() + "\"");
        return;
    }
    if (!ValidTriangles(indices)) return;
    m_subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
    Changed();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return m_subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starts from a real vertex, not from zero: x values of 5 to 7 give 5 to 7, where a zero start
    // would stretch the box to the origin.
    Vector3 lo = m_vertices[0], hi = m_vertices[0];
    for (const Vector3& v : m_vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    m_bounds.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(m_vertices.size(), Vector3::zero());
    for (const auto& s : m_subMeshes)
        for (std::size_t i = 0; i + 2 < s.size(); i += 3) {
            const Vector3& a = m_vertices[static_cast<std::size_t>(s[i])];
            const Vector3& b = m_vertices[static_cast<std::size_t>(s[i + 1])];
            const Vector3& c = m_vertices[static_cast<std::size_t>(s[i + 2])];
            // Clockwise from the front in a left-handed world: (b - a) x (c - a) points out.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            // The face vector is added at its full length, which is twice the triangle's area, so
            // large triangles pull a shared vertex's normal more than small ones.
            for (int k = 0; k < 3; ++k) n[static_cast<std::size_t>(s[i + static_cast<std::size_t>(k)])] += face;
        }
    for (Vector3& v : n) v = v.normalized();
    m_normals = std::move(n);
    Changed();
}

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_colors.clear();
    m_subMeshes.assign(1, {});
    m_bounds = Bounds();
    Changed();
}

}  // namespace platform
