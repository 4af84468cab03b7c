/*
 * Holds an atlas texture together with the named rectangles cut from it. LoadFile parses a JSON
 * file and loads the image it names, while Create takes both from code; either way Check must pass
 * before Make builds the object and the name index, and a store then adopts it. A sprite's id is
 * its position in the list, so ids follow the order in the file and shift when sprites are
 * inserted. Code that draws asks for a definition by id and converts its pixel rectangle to
 * texture coordinates.
 */
#include "platform/sprite2d/SpriteCollection.h"

#include <memory>

#include "platform/base/Files.h"
#include "platform/render/AssetStore.h"
#include "platform/render/MeshFiles.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/DataFileReader.h"
#include "platform/sprite2d/AtlasMaterial.h"

namespace platform {

namespace {
constexpr const char* kKind = "Sprite collection";

std::string Describe(const Rect& r) {
    // Casting to an integer drops the fraction, which avoids the six decimals that to_string gives
    // a float; 12.7 is reported as 12.
    auto n = [](float v) { return std::to_string(static_cast<long long>(v)); };
    return n(r.x) + ", " + n(r.y) + ", " + n(r.width) + ", " + n(r.height);
}
}  // namespace

Material* SpriteCollection::material() const { return AtlasMaterial(m_material, texture(), name()); }

int SpriteCollection::GetSpriteIdByName(std::string_view name) const {
    // The map is keyed by std::string, so each lookup builds a temporary string from the view.
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? -1 : it->second;
}

const SpriteDefinition* SpriteCollection::GetDefinition(int id) const {
    // The pointer refers into this collection's own list and is valid only as long as the
    // collection is.
    return IsValidSpriteId(id) ? &m_sprites[static_cast<std::size_t>(id)] : nullptr;
}

// Divides pixels by the texture's size: a rectangle at x = 64 in an atlas 256 wide starts at u =
// 0.25. Without a texture the result is a default Vector2.
Vector2 SpriteCollection::UvMin(const SpriteDefinition& d) const {
    Texture2D* t = texture();
    if (t == nullptr) return {};
    return {d.rect.x / static_cast<float>(t->width()), d.rect.y / static_cast<float>(t->height())};
}

// The opposite corner of the same rectangle; with a width of 32 the example ends at (64 + 32) /
// 256 = 0.375.
Vector2 SpriteCollection::UvMax(const SpriteDefinition& d) const {
    Texture2D* t = texture();
    if (t == nullptr) return {};
    return {(d.rect.x + d.rect.width) / static_cast<float>(t->width()), (d.rect.y + d.rect.height) / static_cast<float>(t->height())};
}

std::unique_ptr<SpriteCollection> SpriteCollection::Make(std::string name, Texture2D* texture, std::vector<SpriteDefinition> sprites,
                                                         float pixelsPerUnit) {
    auto c = std::make_unique<SpriteCollection>();
    c->name(std::move(name));
    c->m_texture = texture;
    c->m_pixelsPerUnit = pixelsPerUnit;
    c->m_sprites = std::move(sprites);
    // emplace keeps the first of two equal names, but Check has refused duplicates by then, so
    // each sprite can be reached by name.
    for (std::size_t i = 0; i < c->m_sprites.size(); ++i) c->m_byName.emplace(c->m_sprites[i].name, static_cast<int>(i));
    return c;
}

bool SpriteCollection::Check(DataFileReader& in, Texture2D* texture, const std::vector<SpriteDefinition>& sprites,
                             float pixelsPerUnit) {
    // Comes first because the bounds test below needs the texture's size.
    if (texture == nullptr) return in.Fail("texture", "the atlas texture cannot be loaded");
    // The negated comparison refuses NaN as well as zero and negative values.
    if (!(pixelsPerUnit > 0.0f)) return in.Fail("pixelsPerUnit", "must be above 0");
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SpriteDefinition& d = sprites[i];
        const std::string at = DataFileReader::At("sprites", i);
        if (d.name.empty()) return in.Fail(DataFileReader::At(at, "name"), "a sprite needs a name");
        // On a duplicate, emplace leaves the map unchanged and returns the earlier entry, whose
        // index goes into the message.
        if (auto [it, fresh] = seen.emplace(d.name, i); !fresh)
            return in.Fail(DataFileReader::At(at, "name"), "\"" + d.name + "\" is also the name of sprites[" + std::to_string(it->second) + "]");
        const Rect& r = d.rect;
        if (!(r.width > 0.0f) || !(r.height > 0.0f)) return in.Fail(DataFileReader::At(at, "rect"), "width and height must be above 0");
        // Touching the edge is allowed: x = 224 with width 32 ends at 256 and fits an atlas 256
        // wide, while x = 225 does not.
        if (r.x < 0.0f || r.y < 0.0f || r.x + r.width > w || r.y + r.height > h)
            return in.Fail(DataFileReader::At(at, "rect"), "the rectangle " + Describe(r) + " lies outside the " +
                                                                std::to_string(texture->width()) + "x" + std::to_string(texture->height()) +
                                                                " atlas");
        const Vector4& b = d.border;
        // x and z share the width, y and w the height. On a sprite 20 wide, 8 + 12 just fits with
        // no middle left, and 12 + 10 is refused.
        if (b.x < 0.0f || b.y < 0.0f || b.z < 0.0f || b.w < 0.0f || b.x + b.z > r.width || b.y + b.w > r.height)
            return in.Fail(DataFileReader::At(at, "border"), "borders must not be negative or wider than the sprite");
    }
    return true;
}

SpriteCollection* SpriteCollection::Create(Texture2D* texture, std::vector<SpriteDefinition> sprites, float pixelsPerUnit,
                                           std::string_view label) {
    DataFileReader in(kKind, label);
    if (!Check(in, texture, sprites, pixelsPerUnit)) return nullptr;
    // The store takes ownership of the collection; the texture is passed along as a plain pointer.
    return AssetStore::Current().Adopt(Make(std::string(label), texture, std::move(sprites), pixelsPerUnit));
}

Object* SpriteCollection::LoadFile(const std::string& filePath, const std::string& assetPath) {
    DataFileReader in(kKind, assetPath);
    if (!in.Open(filePath)) return nullptr;
    const auto& root = in.root();
    std::string textureFile;
    // Used when the file gives no pixelsPerUnit, since that key is read as optional.
    float ppu = 100.0f;
    const DataFileReader::Json* list = nullptr;
    if (!in.String(root, "texture", "", textureFile, true) || !in.Float(root, "pixelsPerUnit", "", ppu, false) ||
        !in.Array(root, "sprites", "", list, true))
        return nullptr;
    std::vector<SpriteDefinition> sprites;
    sprites.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        const std::string at = DataFileReader::At("sprites", i);
        SpriteDefinition d;
        float rect[4] = {};
        // A sprite without an anchor is anchored at its centre, and one without a border gets four
        // zeros.
        float anchor[2] = {0.5f, 0.5f};
        float border[4] = {};
        if (!in.ObjectAt(e, at) || !in.String(e, "name", at, d.name, true) || !in.Floats(e, "rect", at, rect, 4, true) ||
            !in.Floats(e, "anchor", at, anchor, 2, false) || !in.Floats(e, "border", at, border, 4, false))
            return nullptr;
        d.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
        d.anchor = Vector2(anchor[0], anchor[1]);
        d.border = Vector4(border[0], border[1], border[2], border[3]);
        sprites.push_back(std::move(d));
    }
    // The image name is resolved against the collection's own asset path, so the two files can
    // move together.
    const std::string texturePath = DataFileReader::Beside(assetPath, textureFile);
    auto* texture = dynamic_cast<Texture2D*>(Assets::Load(texturePath));
    // A missing image comes back as the renderer's magenta stand-in, which no sprite fits.
    if (texture == nullptr || texture == PlaceholderTexture())
        return in.Reject("texture", "the atlas \"" + texturePath + "\" cannot be loaded");
    // Has to wait until the image is loaded, because the rectangles are measured against its real
    // size.
    if (!Check(in, texture, sprites, ppu)) return nullptr;
    // Named after the file without folder or extension; this name also appears in the error for an
    // animation frame that is not in the collection.
    return Assets::Adopt(Make(Files::FileNameWithoutExtension(assetPath), texture, std::move(sprites), ppu));
}

SpriteCollection* SpriteCollection::Load(std::string_view assetPath) {
    // The cast gives nullptr both for a failed load and for an asset that is not a sprite
    // collection.
    return dynamic_cast<SpriteCollection*>(DataFileReader::LoadReported(kKind, assetPath, ".sprites"));
}

}  // namespace platform
