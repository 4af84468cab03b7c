/*
 * Gathers solids as placed triangles, one part per material, and writes them out as an OBJ mesh
 * with a material library beside it. Each shape builds its corners and normals in local space,
 * Placed carries them through the caller's matrix, and Tri or Quad winds the faces to agree with
 * the normals. Coordinates stay left-handed until Write mirrors them. The first use of a material
 * fixes its place among the parts, so whoever lists materials for the mesh must keep to that
 * order.
 */
#include "tools/levelgen/MeshBaker.h"

#include <cmath>
#include <fstream>

namespace levelgen {

namespace {

constexpr float kPi = 3.14159265f;

V3 Sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 Cross(const V3& a, const V3& b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
float Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// A zero vector comes back unchanged instead of being divided by zero.
V3 Normalized(const V3& v) {
    const float l = std::sqrt(Dot(v, v));
    return l > 0 ? V3{v[0] / l, v[1] / l, v[2] / l} : v;
}

// The axis arguments are flags, not a vector: the first non-zero one, tried in the order y, x, z,
// picks the matrix, and with none set the result is the identity. A turn of 90 about y takes +z to
// +x.
Mat34 Rotation(float axisX, float axisY, float axisZ, float degrees) {
    const float a = degrees * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
    Mat34 r;
    if (axisY != 0)
        r.m = {c, 0, s, 0, 1, 0, -s, 0, c};
    else if (axisX != 0)
        r.m = {1, 0, 0, 0, c, -s, 0, s, c};
    else if (axisZ != 0)
        r.m = {c, -s, 0, s, c, 0, 0, 0, 1};
    return r;
}

}  // namespace

// Leaves the position out but keeps the scale, so a unit vector may come back with another length.
V3 Mat34::Direction(const V3& d) const {
    return {m[0] * d[0] + m[1] * d[1] + m[2] * d[2], m[3] * d[0] + m[4] * d[1] + m[5] * d[2], m[6] * d[0] + m[7] * d[1] + m[8] * d[2]};
}

V3 Mat34::Point(const V3& p) const {
    const V3 d = Direction(p);
    return {d[0] + t[0], d[1] + t[1], d[2] + t[2]};
}

// The right-hand matrix acts first: (A * B).Point(p) equals A.Point(B.Point(p)). Its position goes
// through Point, so the left matrix turns and scales that offset too.
Mat34 Mat34::operator*(const Mat34& l) const {
    Mat34 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i * 3 + j] = m[i * 3] * l.m[j] + m[i * 3 + 1] * l.m[3 + j] + m[i * 3 + 2] * l.m[6 + j];
    r.t = Point(l.t);
    return r;
}

// Scale acts first, in the object's own axes, then the turns. The position is set last because
// none of the factors carries one, and so it is never scaled.
Mat34 Mat34::Of(const Place& p) {
    Mat34 s;
    s.m = {p.scale[0], 0, 0, 0, p.scale[1], 0, 0, 0, p.scale[2]};
    Mat34 r = Rotation(0, 1, 0, p.euler[1]) * Rotation(1, 0, 0, p.euler[0]) * Rotation(0, 0, 1, p.euler[2]);
    Mat34 out = r * s;
    out.t = p.position;
    return out;
}

// The reference points into m_parts, and adding another material can move the parts. Each shape
// therefore fetches its part once and adds no other material while using it.
MeshBaker::Part& MeshBaker::PartFor(const std::string& material) {
    for (Part& p : m_parts)
        if (p.material == material) return p;
    m_parts.push_back(Part{material, {}, {}});
    return m_parts.back();
}

MeshBaker::Vertex MeshBaker::Placed(const Mat34& at, const V3& p, const V3& n, std::array<float, 2> uv) const {
    // Normals go through the inverse transpose; for the scales and turns used here, through the
    // matrix with each axis divided by its scale squared, which keeps their direction.
    Mat34 inv = at;
    // Each column is one local axis after turning and scaling, so its squared length is the scale
    // squared. With scale (2, 1, 1) the normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0), then
    // (0.447, 0.894, 0) at unit length. This needs the columns to be at right angles. An axis
    // scaled to zero gives a zero column, which avoids the division.
    for (int col = 0; col < 3; ++col) {
        const float l2 = at.m[col] * at.m[col] + at.m[3 + col] * at.m[3 + col] + at.m[6 + col] * at.m[6 + col];
        for (int row = 0; row < 3; ++row) inv.m[row * 3 + col] = l2 > 0 ? at.m[row * 3 + col] / l2 : 0;
    }
    return Vertex{at.Point(p), Normalized(inv.Direction(n)), uv};
}

// Compares the geometric normal with the sum of the corner normals and swaps b and c if they
// disagree, so callers may give the corners in either turning direction. The swap is made in the
// stored vertices, which lets the indices always run upwards.
void MeshBaker::Tri(Part& part, const Vertex& a, const Vertex& b, const Vertex& c) {
    const V3 face = Cross(Sub(b.p, a.p), Sub(c.p, a.p));
    const V3 out{a.n[0] + b.n[0] + c.n[0], a.n[1] + b.n[1] + c.n[1], a.n[2] + b.n[2] + c.n[2]};
    const int base = static_cast<int>(part.vertices.size());
    part.vertices.push_back(a);
    if (Dot(face, out) < 0) {
        part.vertices.push_back(c);
        part.vertices.push_back(b);
    } else {
        part.vertices.push_back(b);
        part.vertices.push_back(c);
    }
    part.triangles.insert(part.triangles.end(), {base, base + 1, base + 2});
}

// The corners must follow each other round the edge, since the split runs from a to c. The second
// triangle gets no test of its own.
void MeshBaker::Quad(Part& part, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Four corners shared by the two triangles, wound by the first one's test.
    const V3 face = Cross(Sub(b.p, a.p), Sub(c.p, a.p));
    const V3 out{a.n[0] + b.n[0] + c.n[0], a.n[1] + b.n[1] + c.n[1], a.n[2] + b.n[2] + c.n[2]};
    const int base = static_cast<int>(part.vertices.size());
    part.vertices.insert(part.vertices.end(), {a, b, c, d});
    if (Dot(face, out) < 0)
        part.triangles.insert(part.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    else
        part.triangles.insert(part.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Each face has four vertices of its own, 24 in all, because corners shared between faces could
// not hold the separate normals that keep the edges sharp.
void MeshBaker::Box(const Mat34& at, const std::string& material) {
    Part& part = PartFor(material);
    const V3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const V3& n : normals) {
        // The top and bottom need another up vector: y would be parallel to their normal and the
        // cross product below would be zero.
        const V3 up = std::fabs(n[1]) > 0.5f ? V3{0, 0, 1} : V3{0, 1, 0};
        // Points right as seen from outside. For the -z face this is (0, 1, 0) x (0, 0, 1) = (1,
        // 0, 0), so u grows along +x there.
        const V3 right = Cross(up, {-n[0], -n[1], -n[2]});
        auto corner = [&](float r, float u) {
            return V3{n[0] * 0.5f + right[0] * r + up[0] * u, n[1] * 0.5f + right[1] * r + up[1] * u, n[2] * 0.5f + right[2] * r + up[2] * u};
        };
        Quad(part, Placed(at, corner(-0.5f, -0.5f), n, {0, 0}), Placed(at, corner(-0.5f, 0.5f), n, {0, 1}),
             Placed(at, corner(0.5f, 0.5f), n, {1, 1}), Placed(at, corner(0.5f, -0.5f), n, {1, 0}));
    }
}

// Each pair of neighbouring rings makes a band with its own vertices, smooth around the axis but
// creased where bands meet. Rings run from bottom to top: a falling y would turn the side normals
// inward, and the caps take the first ring as the bottom. There must be at least one ring.
void MeshBaker::Lathe(const Mat34& at, const std::string& material, const std::vector<std::array<float, 2>>& rings, int sides) {
    Part& part = PartFor(material);
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const float r0 = rings[r][0], y0 = rings[r][1], r1 = rings[r + 1][0], y1 = rings[r + 1][1];
        // The side's slope tilts its normals.
        const float dy = y1 - y0, dr = r1 - r0;
        const float len = std::sqrt(dy * dy + dr * dr);
        // The normal is the slope turned by a right angle. From (0.16, 0.04) to (0.11, 0.36), dy
        // is 0.32 and dr is -0.05, giving nr 0.988 and ny 0.154, a slight upward tilt. Two equal
        // rings fall back to a level normal.
        const float ny = len > 0 ? -dr / len : 0, nr = len > 0 ? dy / len : 1;
        for (int i = 0; i < sides; ++i) {
            const float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
            auto v = [&](float radius, float y, float a, float u) {
                return Placed(at, {radius * std::cos(a), y, radius * std::sin(a)}, {nr * std::cos(a), ny, nr * std::sin(a)},
                              {u, y});
            };
            // The last side ends at u = 1 where the first began at 0, so the seam needs vertices
            // of its own. The v coordinate is the local height, not a 0 to 1 range.
            const float u0 = static_cast<float>(i) / sides, u1 = static_cast<float>(i + 1) / sides;
            Quad(part, v(r0, y0, a0, u0), v(r1, y1, a0, u0), v(r1, y1, a1, u1), v(r0, y0, a1, u1));
        }
    }
    // Caps.
    for (int end = 0; end < 2; ++end) {
        const auto& ring = end == 0 ? rings.front() : rings.back();
        // A ring of radius zero already closes the solid to a point, so it needs no cap.
        if (ring[0] <= 0) continue;
        const V3 n{0, end == 0 ? -1.0f : 1.0f, 0};
        const Vertex centre = Placed(at, {0, ring[1], 0}, n, {0.5f, 0.5f});
        for (int i = 0; i < sides; ++i) {
            const float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
            Tri(part, centre, Placed(at, {ring[0] * std::cos(a0), ring[1], ring[0] * std::sin(a0)}, n, {0, 0}),
                Placed(at, {ring[0] * std::cos(a1), ring[1], ring[0] * std::sin(a1)}, n, {1, 0}));
        }
    }
}

// Two equal radii make straight sides, and Lathe adds the flat ends.
void MeshBaker::Cylinder(const Mat34& at, const std::string& material, int sides) { Lathe(at, material, {{0.5f, -1.0f}, {0.5f, 1.0f}}, sides); }

void MeshBaker::Sphere(const Mat34& at, const std::string& material, int rings, int sides) {
    Part& part = PartFor(material);
    auto point = [&](int ring, int side) {
        // Latitude runs from -90 degrees at ring 0 to +90 at the last; with 8 rings, ring 4 is the
        // equator. The unit direction serves as the normal and, halved, as the position.
        const float lat = kPi * ring / rings - kPi / 2, lon = 2 * kPi * side / sides;
        const V3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
        return Placed(at, {n[0] * 0.5f, n[1] * 0.5f, n[2] * 0.5f}, n, {static_cast<float>(side) / sides, static_cast<float>(ring) / rings});
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) Quad(part, point(r, s), point(r + 1, s), point(r + 1, s + 1), point(r, s + 1));
}

// y0 must lie below y1, because the cap at y1 is given the upward normal. The caps have a single
// texture coordinate throughout, so a texture would not spread over them.
void MeshBaker::Prism(const Mat34& at, const std::string& material, const std::vector<std::array<float, 2>>& outline, float y0, float y1) {
    Part& part = PartFor(material);
    const std::size_t n = outline.size();
    // Top and bottom as fans from the first corner (the outlines used here are star-shaped
    // around it).
    for (int face = 0; face < 2; ++face) {
        const float y = face == 0 ? y1 : y0;
        const V3 normal{0, face == 0 ? 1.0f : -1.0f, 0};
        for (std::size_t i = 1; i + 1 < n; ++i)
            Tri(part, Placed(at, {outline[0][0], y, outline[0][1]}, normal, {0, 0}),
                Placed(at, {outline[i][0], y, outline[i][1]}, normal, {0, 0}),
                Placed(at, {outline[i + 1][0], y, outline[i + 1][1]}, normal, {0, 0}));
    }
    // The modulo joins the last corner back to the first, which need not be repeated in the
    // outline.
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = outline[i];
        const auto& b = outline[(i + 1) % n];
        // Outward for a counter-clockwise outline seen from above.
        const V3 normal = Normalized({b[1] - a[1], 0, -(b[0] - a[0])});
        // Quad winds each wall by this normal, so a clockwise outline would leave the walls facing
        // inward. The edge (-0.18, -0.7) to (0.18, -0.7) gives (0, 0, -1), away from the solid.
        Quad(part, Placed(at, {a[0], y0, a[1]}, normal, {0, 0}), Placed(at, {b[0], y0, b[1]}, normal, {1, 0}),
             Placed(at, {b[0], y1, b[1]}, normal, {1, 1}), Placed(at, {a[0], y1, a[1]}, normal, {0, 1}));
    }
}

// The same order in which Write emits the parts.
std::vector<std::string> MeshBaker::materials() const {
    std::vector<std::string> out;
    for (const Part& p : m_parts) out.push_back(p.material);
    return out;
}

void MeshBaker::Write(const std::filesystem::path& file, const std::string& comment) const {
    std::filesystem::create_directories(file.parent_path());
    // The parts are named in a material library beside the mesh; the game's renderer gives
    // each part its own material in this order.
    std::filesystem::path library = file;
    library.replace_extension(".mtl");
    {
        std::ofstream mtl(library);
        mtl << "# the parts of " << file.filename().string() << "\n";
        for (const Part& p : m_parts) mtl << "newmtl " << p.material << "\n";
    }
    std::ofstream out(file);
    out << "# " << comment << "\n";
    out << "mtllib " << library.filename().string() << "\n";
    out.setf(std::ios::fixed);
    // Three decimals: detail finer than 0.001 is rounded away.
    out.precision(3);
    // OBJ indices start at 1 and run on through the whole file, so base grows by each part's
    // vertex count. After a part of 24 vertices the next one starts at 25.
    int base = 1;
    for (const Part& p : m_parts) {
        // x mirrored into the file's right-handed space; the game's loader mirrors it back.
        for (const Vertex& v : p.vertices) out << "v " << -v.p[0] << " " << v.p[1] << " " << v.p[2] << "\n";
        for (const Vertex& v : p.vertices) out << "vt " << v.uv[0] << " " << v.uv[1] << "\n";
        for (const Vertex& v : p.vertices) out << "vn " << -v.n[0] << " " << v.n[1] << " " << v.n[2] << "\n";
        out << "usemtl " << p.material << "\n";
        // Mirroring turned the faces over: two corners swap so they face out again.
        for (std::size_t i = 0; i < p.triangles.size(); i += 3) {
            // One index serves position, texture coordinate and normal, because the three lists
            // are written in step. A stored triangle 0, 1, 2 in the first part comes out as 1, 3,
            // 2.
            const int a = p.triangles[i] + base, b = p.triangles[i + 2] + base, c = p.triangles[i + 1] + base;
            out << "f " << a << "/" << a << "/" << a << " " << b << "/" << b << "/" << b << " " << c << "/" << c << "/" << c << "\n";
        }
        base += static_cast<int>(p.vertices.size());
    }
}

}  // namespace levelgen
