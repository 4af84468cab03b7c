#include "platform/render/MeshFiles.h"

#include <tiny_obj_loader.h>

#include <map>
#include <tuple>

#include "platform/base/Log.h"
#include "platform/render/AssetStore.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Assets.h"
#include "platform/base/Files.h"

namespace platform {

namespace {

// Being a world system, the cache gives each world its own texture.
class PlaceholderCache : public WorldSystem {
public:
    explicit PlaceholderCache(World&) {}
    Ref<Texture2D> texture;
};

void Report(const char* kind, const std::string& filePath, const std::string& assetPath, const std::string& why) {
    Log::Error(std::string(kind) + " file \"" + filePath + "\" (asset \"" + assetPath + "\") " + why + "; a magenta stand-in is used");
}

}  // namespace

Texture2D* PlaceholderTexture() {
    auto& cache = World::Current().System<PlaceholderCache>();
    // Made on first request, and again whenever the reference is found empty.
    if (!cache.texture) {
        Texture2D* t = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
        t->name("Missing");
        // One colour for each of the 8 x 8 = 64 pixels.
        t->SetPixels(std::vector<Color>(64, Color::magenta()));
        t->Apply();
        cache.texture = t;
    }
    return cache.texture.get();
}

Mesh* PlaceholderMesh(const std::string& name) {
    // A copy, because the name and flag set below must not reach the shared cube. The flag has to
    // follow the copy, which takes over the cube's own value.
    Mesh* m = Mesh::Create(*Primitives::Get(PrimitiveType::Cube));
    m->name(name);
    m->isPlaceholder = true;
    return m;
}

Mesh* LoadObjMesh(const std::string& filePath, std::string& error) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    config.vertex_color = true;
    config.mtl_search_path = Files::DirectoryName(filePath);
    tinyobj::ObjReader reader;
    if (!reader.ParseFromFile(filePath, config)) {
        // Line breaks at the end of the parser's text are cut, since the text is placed inside a
        // log line.
        error = reader.Error().empty() ? "it is not a mesh" : reader.Error();
        while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) error.pop_back();
        return nullptr;
    }
    const tinyobj::attrib_t& a = reader.GetAttrib();
    if (a.vertices.empty()) {
        error = "it holds no vertices";
        return nullptr;
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    // Corners share a vertex only if all three indices agree. A cube with one normal per side has
    // 8 positions, but each meets three normals, so its 36 triangle corners become 24 vertices.
    std::map<std::tuple<int, int, int>, int> seen;  // one vertex per position, uv and normal triple
    std::map<int, std::vector<int>> byMaterial;     // sub-meshes in the order materials come
    std::vector<int> materialOrder;
    bool anyNormals = false;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const auto& mesh = shape.mesh;
        for (std::size_t f = 0; f < mesh.num_face_vertices.size(); ++f) {
            // Faces without a material get -1 and so form a sub-mesh of their own.
            const int material = f < mesh.material_ids.size() ? mesh.material_ids[f] : -1;
            // Must run before the lookup below, which inserts the key; after it, every material
            // would seem known and the order would stay empty.
            if (!byMaterial.count(material)) materialOrder.push_back(material);
            std::vector<int>& tris = byMaterial[material];
            // Mirroring x turns the face over, so two corners swap to keep it facing out.
            for (int k : {0, 2, 1}) {
                // Triangulation leaves three corners per face, so face f starts at 3 * f: face 4
                // reads corners 12, 14 and 13.
                const tinyobj::index_t& idx = mesh.indices[3 * f + static_cast<std::size_t>(k)];
                auto key = std::make_tuple(idx.vertex_index, idx.texcoord_index, idx.normal_index);
                auto it = seen.find(key);
                if (it == seen.end()) {
                    const auto vi = static_cast<std::size_t>(idx.vertex_index);
                    vertices.emplace_back(-a.vertices[3 * vi], a.vertices[3 * vi + 1], a.vertices[3 * vi + 2]);
                    if (a.colors.size() >= 3 * (vi + 1))
                        colors.emplace_back(a.colors[3 * vi], a.colors[3 * vi + 1], a.colors[3 * vi + 2], 1.0f);
                    if (idx.texcoord_index >= 0) {
                        const auto ti = static_cast<std::size_t>(idx.texcoord_index);
                        uvs.emplace_back(a.texcoords[2 * ti], a.texcoords[2 * ti + 1]);
                    } else {
                        // Fillers here and for normals keep these lists as long as the vertex
                        // list, so one index serves them all.
                        uvs.emplace_back(0.0f, 0.0f);
                    }
                    if (idx.normal_index >= 0) {
                        const auto ni = static_cast<std::size_t>(idx.normal_index);
                        // Normals are mirrored in x like the positions, or they would point away
                        // from the surface.
                        normals.emplace_back(-a.normals[3 * ni], a.normals[3 * ni + 1], a.normals[3 * ni + 2]);
                        anyNormals = true;
                    } else {
                        normals.emplace_back(0.0f, 0.0f, 0.0f);
                    }
                    it = seen.emplace(key, static_cast<int>(vertices.size()) - 1).first;
                }
                tris.push_back(it->second);
            }
        }
    }
    Mesh* m = Mesh::Create();
    m->name(Files::FileNameWithoutExtension(filePath));
    // Vertices go in first, because SetTriangles below checks indices against their count.
    m->vertices(std::move(vertices));
    m->uv(std::move(uvs));
    // Colours are used only when every vertex got one; a shorter list would no longer line up with
    // the vertices.
    if (colors.size() == m->vertices().size()) m->colors(std::move(colors));
    m->subMeshCount(static_cast<int>(materialOrder.size()));
    for (std::size_t i = 0; i < materialOrder.size(); ++i) m->SetTriangles(std::move(byMaterial[materialOrder[i]]), static_cast<int>(i));
    // One normal in the file is enough to keep the file's set, with zero for corners that had
    // none. Calculating them needs the triangles, so this comes last.
    if (anyNormals) m->normals(std::move(normals));
    else m->RecalculateNormals();
    return m;
}

void RegisterMeshAndImageFiles() {
    Assets::RegisterLoader(".obj", [](const std::string& filePath, const std::string& assetPath) -> Object* {
        std::string error;
        if (Mesh* m = LoadObjMesh(filePath, error)) return m;
        Report("Mesh", filePath, assetPath, "cannot be read: " + error);
        return PlaceholderMesh(Files::FileNameWithoutExtension(filePath));
    });
    // Registered apart from the loader above so that the log can tell a missing file from an
    // unreadable one.
    Assets::RegisterMissingFileLoader(".obj", [](const std::string& filePath, const std::string& assetPath) -> Object* {
        Report("Mesh", filePath, assetPath, "is missing");
        return PlaceholderMesh(Files::FileNameWithoutExtension(filePath));
    });
    for (const char* ext : {".png", ".jpg", ".jpeg"}) {
        Assets::RegisterLoader(ext, [](const std::string& filePath, const std::string& assetPath) -> Object* {
            if (Texture2D* t = AssetStore::Current().LoadTextureFile(filePath)) return t;
            Report("Image", filePath, assetPath, "cannot be decoded");
            return PlaceholderTexture();
        });
        Assets::RegisterMissingFileLoader(ext, [](const std::string& filePath, const std::string& assetPath) -> Object* {
            Report("Image", filePath, assetPath, "is missing");
            return PlaceholderTexture();
        });
    }
}

}  // namespace platform
