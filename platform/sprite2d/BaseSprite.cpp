/*
 * Keeps the choice of collection and sprite, and turns it into a mesh. The setters check an id or
 * name against the collection before storing it and marking the mesh dirty. Build then lets the
 * derived class write its quads and applies the scale to them. An id or name that arrives before
 * the collection is held until collection(c) checks or resolves it.
 */
#include "platform/sprite2d/BaseSprite.h"

#include <cmath>

#include "platform/runtime/ObjectLog.h"

namespace platform {

// The enum runs row by row, three to a row, so the remainder gives the column and the quotient the
// row. LowerRight (8) gives column 2, row 2 and the offset (-1, 0); UpperLeft (0) gives (0, -1).
Vector2 AnchorOffset(SpriteAnchor anchor) {
    const int i = static_cast<int>(anchor);
    const int column = i % 3;  // left, centre, right
    const int row = i / 3;     // upper, middle, lower
    return {-0.5f * static_cast<float>(column), -1.0f + 0.5f * static_cast<float>(row)};
}

// The collection must be stored before ResolvePending, which does nothing without one. A pending
// name is resolved after the id check, so a name that is found wins over the id. Setting null
// keeps the id for the next collection to check.
void BaseSprite::collection(SpriteCollection* c) {
    if (c == m_collection.get()) return;
    m_collection = c;
    if (c != nullptr && !c->IsValidSpriteId(m_spriteId)) m_spriteId = 0;
    ResolvePending();
    // Needed even when the id stays the same, since it now means a sprite of another collection.
    MarkMeshDirty();
}

void BaseSprite::spriteId(int id) { SetSpriteById(id); }

// True means the id was accepted, which without a collection says nothing about its being valid.
bool BaseSprite::SetSpriteById(int id) {
    SpriteCollection* c = collection();
    if (c == nullptr) {
        // Data may give the id before the collection; it is checked once the collection comes.
        m_spriteId = id;
        MarkMeshDirty();
        return true;
    }
    if (!c->IsValidSpriteId(id)) {
        Log::Error("Sprite id " + std::to_string(id) + " is not in the collection \"" + c->name() + "\" (it has " +
                       std::to_string(c->Count()) + " sprites)",
                   this);
        return false;
    }
    if (id != m_spriteId) {
        m_spriteId = id;
        MarkMeshDirty();
    }
    return true;
}

std::string BaseSprite::spriteName() const {
    const SpriteDefinition* d = CurrentSprite();
    return d != nullptr ? d->name : std::string();
}

bool BaseSprite::SetSprite(std::string_view name) {
    SpriteCollection* c = collection();
    if (c == nullptr) {
        Log::Error("Sprite \"" + std::string(name) + "\" cannot be shown: no sprite collection is set", this);
        return false;
    }
    const int id = c->GetSpriteIdByName(name);
    if (id < 0) {
        Log::Error("Sprite \"" + std::string(name) + "\" is not in the collection \"" + c->name() + "\"", this);
        return false;
    }
    return SetSpriteById(id);
}

// The name is looked up in the new collection before anything changes, so a missing name leaves
// both the old collection and the old sprite. A null collection means the current one.
bool BaseSprite::SetSprite(SpriteCollection* newCollection, std::string_view name) {
    if (newCollection == nullptr) return SetSprite(name);
    const int id = newCollection->GetSpriteIdByName(name);
    if (id < 0) {
        Log::Error("Sprite \"" + std::string(name) + "\" is not in the collection \"" + newCollection->name() + "\"", this);
        return false;
    }
    return SetSprite(newCollection, id);
}

bool BaseSprite::SetSprite(SpriteCollection* newCollection, int id) {
    if (newCollection != nullptr && !newCollection->IsValidSpriteId(id)) {
        Log::Error("Sprite id " + std::to_string(id) + " is not in the collection \"" + newCollection->name() + "\"", this);
        return false;
    }
    // Collection and id change together here, so the fallback to sprite 0 in collection(c) never
    // comes in between.
    if (newCollection != nullptr && newCollection != m_collection.get()) {
        m_collection = newCollection;
        m_spriteId = id;
        MarkMeshDirty();
        return true;
    }
    return SetSpriteById(id);
}

const SpriteDefinition* BaseSprite::CurrentSprite() const {
    SpriteCollection* c = collection();
    return c != nullptr ? c->GetDefinition(m_spriteId) : nullptr;
}

void BaseSprite::pendingSpriteName(const std::string& name) {
    m_pendingName = name;
    ResolvePending();
}

void BaseSprite::ResolvePending() {
    if (m_pendingName.empty() || collection() == nullptr) return;
    const std::string name = std::move(m_pendingName);
    // A moved-from string has no guaranteed content, so it is cleared explicitly. Emptying it
    // before SetSprite also means a name is tried once: a missing one logs its error and is
    // dropped.
    m_pendingName.clear();
    SetSprite(name);
}

void BaseSprite::color(const Color& c) { Change(m_color, c); }

void BaseSprite::scale(const Vector3& s) { Change(m_scale, s); }

// Only the sign changes, so the size survives: a scale of 2 becomes -2, and 2 again when flipped
// back.
void BaseSprite::FlipX(bool flip) {
    if (flip != FlipX()) scale(Vector3(-m_scale.x, m_scale.y, m_scale.z));
}

void BaseSprite::FlipY(bool flip) {
    if (flip != FlipY()) scale(Vector3(m_scale.x, -m_scale.y, m_scale.z));
}

float BaseSprite::PixelsPerUnit() const {
    SpriteCollection* c = collection();
    return c != nullptr ? c->pixelsPerUnit() : 100.0f;
}

Vector2 BaseSprite::SpriteSize(const SpriteDefinition& s) const { return s.rect.size() / PixelsPerUnit(); }
// The collection is not checked here or in UvMax. BuildQuads may call them because Build reaches
// it only with a current sprite, which needs a collection.
Vector2 BaseSprite::UvMin(const SpriteDefinition& s) const { return collection()->UvMin(s); }
Vector2 BaseSprite::UvMax(const SpriteDefinition& s) const { return collection()->UvMax(s); }

// Without a sprite the mesh stays empty. The winding is turned back only when one axis is flipped:
// scale (-1, 1) makes triangle 0, 1, 2 into 0, 2, 1, while two flips amount to a half turn and
// keep it.
void BaseSprite::Build(SpriteMesh& mesh) const {
    const SpriteDefinition* d = CurrentSprite();
    if (d == nullptr) return;
    BuildQuads(mesh, *d);
    // Scale (and with it the flips) applies about the sprite's origin.
    const Vector2 s(m_scale.x, m_scale.y);
    // The z of the scale does not reach the vertices; the mesh stays flat at z 0.
    for (Vector3& v : mesh.vertices) v = Vector3(v.x * s.x, v.y * s.y, 0.0f);
    // A flip on one axis turns the winding inside out; turn it back.
    if ((s.x < 0.0f) != (s.y < 0.0f))
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) std::swap(mesh.triangles[i + 1], mesh.triangles[i + 2]);
}

Material* BaseSprite::DrawMaterial() const {
    SpriteCollection* c = collection();
    return c != nullptr ? c->material() : nullptr;
}

void BaseSprite::GetBounds(Vector2& min, Vector2& max) const { mesh().Bounds(min, max); }

}  // namespace platform
