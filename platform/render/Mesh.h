#pragma once
// Triangle geometry as data: vertex positions with optional normals, uvs and colours (one per
// vertex when given), and one or more sub-meshes of triangle indices (one per material of the
// renderer that draws it). Every change bumps the version, so the GPU copy follows lazily.
//
// Triangles are wound clockwise seen from their front, as the game's models are.

#include <string>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/render/GpuResource.h"
#include "platform/render/RenderBackend.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

class Mesh : public Object {
    PLATFORM_OBJECT(Mesh, Object)
public:
    Mesh() = default;
    ~Mesh() override;

    // Owned by the current world's asset store.
    static Mesh* Create();
    // A copy of the data (not of the GPU side).
    static Mesh* Create(const Mesh& source);
    // Takes the data of `source` (not its name or GPU side).
    void CopyFrom(const Mesh& source);

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    void vertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return m_normals; }
    void normals(std::vector<Vector3> v);
    const std::vector<Vector2>& uv() const { return m_uv; }
    void uv(std::vector<Vector2> v);
    const std::vector<Color>& colors() const { return m_colors; }
    void colors(std::vector<Color> v);
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }

    // All sub-meshes' triangles in one list; setting makes the mesh one sub-mesh.
    std::vector<int> triangles() const;
    void triangles(std::vector<int> indices);
    int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void subMeshCount(int count);
    // Ignored, with an error line, when an index is out of range or the count is not a multiple of 3.
    void SetTriangles(std::vector<int> indices, int subMesh);
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Triangles for vertices that are not there yet (a data file may list them first); they
    // are checked and taken when the vertices come.
    void PendTriangles(std::vector<int> indices);

    const Bounds& bounds() const { return m_bounds; }
    void bounds(const Bounds& b) { m_bounds = b; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of its triangles' face normals.
    void RecalculateNormals();
    void Clear();

    // Stands in for a mesh file that could not be read; drawn in the error colour.
    bool isPlaceholder = false;

    unsigned version() const { return m_version; }
    mutable GpuSlot gpu;

    // The renderer's packed copy of a small mesh for the frame's vertex stream: one vertex
    // array (white and zero where the mesh has no colours or uvs) and every sub-mesh's indices
    // one after another. Made again when the version moves on (RenderSystem::StreamCopyOf).
    struct StreamCopy {
        unsigned version = 0;
        std::vector<DrawVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<std::uint32_t> subMeshStart;  // where each sub-mesh's indices begin, then the end
    };
    mutable StreamCopy streamCopy;

private:
    void Changed() { ++m_version; }
    bool ValidTriangles(const std::vector<int>& indices) const;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<std::vector<int>> m_subMeshes{1};
    std::vector<int> m_pendingTriangles;
    Bounds m_bounds;
    unsigned m_version = 1;
};

}  // namespace platform
