/*
 * Builds bitmap fonts from a .font file or from glyphs passed in code, and looks glyphs up by
 * character. Both routes meet in Check, which stops at the first fault and reports it through the
 * reader, and then in Make, which fills the object and indexes its glyphs. The finished font is
 * handed to an adopting store, and the caller gets a plain pointer.
 */
#include "platform/sprite2d/SpriteFont.h"

#include <memory>

#include "platform/base/Files.h"
#include "platform/render/AssetStore.h"
#include "platform/render/MeshFiles.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/DataFileReader.h"
#include "platform/sprite2d/AtlasMaterial.h"

namespace platform {

namespace {
constexpr const char* kKind = "Sprite font";
}  // namespace

Material* SpriteFont::material() const { return AtlasMaterial(m_material, texture(), name()); }

// The index maps a character to a position in m_glyphs, so the returned pointer points into that
// vector and must not outlive the font.
const SpriteGlyph* SpriteFont::Find(char32_t id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : &m_glyphs[static_cast<std::size_t>(it->second)];
}

// Check refuses a font whose missing glyph is not in its list, so the fallback succeeds for fonts
// from Create or LoadFile. A default-constructed font has no glyphs and gives nullptr.
const SpriteGlyph* SpriteFont::GlyphFor(char32_t id) const {
    if (const SpriteGlyph* g = Find(id)) return g;
    return Find(m_missing);
}

// The texture is tested first because its width and height are read below for the rectangle test.
bool SpriteFont::Check(DataFileReader& in, Texture2D* texture, const Metrics& m, const std::vector<SpriteGlyph>& glyphs) {
    if (texture == nullptr) return in.Fail("texture", "the glyph atlas cannot be loaded");
    if (m.size <= 0) return in.Fail("size", "must be above 0");
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(m.lineHeight > 0.0f)) return in.Fail("lineHeight", "must be above 0");
    if (!(m.pixelsPerUnit > 0.0f)) return in.Fail("pixelsPerUnit", "must be above 0");
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    std::unordered_map<char32_t, std::size_t> seen;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const SpriteGlyph& g = glyphs[i];
        const std::string at = DataFileReader::At("glyphs", i);
        // On a duplicate, emplace keeps the first entry, so it->second is the earlier position: if
        // entries 3 and 7 share a character, the fault is placed at entry 7 and names glyphs[3].
        if (auto [it, fresh] = seen.emplace(g.id, i); !fresh)
            return in.Fail(DataFileReader::At(at, "id"), "character " + std::to_string(static_cast<unsigned>(g.id)) +
                                                             " is also glyphs[" + std::to_string(it->second) + "]");
        const Rect& r = g.rect;
        // Touching the edge is allowed: in a 256-pixel-wide atlas, x 240 with width 16 passes and
        // width 17 fails. Zero width or height passes too, which blanks such as the space need.
        if (r.width < 0.0f || r.height < 0.0f || r.x < 0.0f || r.y < 0.0f || r.x + r.width > w || r.y + r.height > h)
            return in.Fail(DataFileReader::At(at, "rect"), "the rectangle lies outside the " + std::to_string(texture->width()) + "x" +
                                                               std::to_string(texture->height()) + " atlas");
    }
    // This has to follow the loop, once every glyph's character is in the set.
    if (seen.find(m.missingGlyph) == seen.end())
        return in.Fail("missingGlyph", "character " + std::to_string(static_cast<unsigned>(m.missingGlyph)) + " has no glyph");
    return true;
}

// Does no checking of its own, so callers run Check first.
std::unique_ptr<SpriteFont> SpriteFont::Make(std::string name, Texture2D* texture, const Metrics& m, std::vector<SpriteGlyph> glyphs) {
    auto f = std::make_unique<SpriteFont>();
    f->name(std::move(name));
    f->m_texture = texture;
    f->m_size = m.size;
    f->m_lineHeight = m.lineHeight;
    f->m_ascent = m.ascent;
    f->m_pixelsPerUnit = m.pixelsPerUnit;
    f->m_missing = m.missingGlyph;
    f->m_glyphs = std::move(glyphs);
    // Positions are taken from the member, as the parameter has been moved from by now.
    for (std::size_t i = 0; i < f->m_glyphs.size(); ++i) f->m_byId.emplace(f->m_glyphs[i].id, static_cast<int>(i));
    return f;
}

// The label serves both as the source named in errors and as the font's name.
SpriteFont* SpriteFont::Create(Texture2D* texture, const Metrics& metrics, std::vector<SpriteGlyph> glyphs, std::string_view label) {
    DataFileReader in(kKind, label);
    if (!Check(in, texture, metrics, glyphs)) return nullptr;
    return AssetStore::Current().Adopt(Make(std::string(label), texture, metrics, std::move(glyphs)));
}

Object* SpriteFont::LoadFile(const std::string& filePath, const std::string& assetPath) {
    DataFileReader in(kKind, assetPath);
    if (!in.Open(filePath)) return nullptr;
    const auto& root = in.root();
    std::string textureFile;
    Metrics m;
    int missing = 0;
    const DataFileReader::Json* list = nullptr;
    // The chain stops at the first field that fails, so later fields are not read after a fault.
    if (!in.String(root, "texture", "", textureFile, true) || !in.Int(root, "size", "", m.size, true) ||
        !in.Float(root, "lineHeight", "", m.lineHeight, true) || !in.Float(root, "ascent", "", m.ascent, true) ||
        !in.Float(root, "pixelsPerUnit", "", m.pixelsPerUnit, false) || !in.Int(root, "missingGlyph", "", missing, true) ||
        !in.Array(root, "glyphs", "", list, true))
        return nullptr;
    // Tested while still signed: cast to char32_t, -1 would become 4294967295 and pass as a
    // character.
    if (missing < 0) return in.Reject("missingGlyph", "a character code is expected");
    m.missingGlyph = static_cast<char32_t>(missing);
    std::vector<SpriteGlyph> glyphs;
    glyphs.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        const std::string at = DataFileReader::At("glyphs", i);
        int id = 0;
        float rect[4] = {};
        float offset[2] = {};
        SpriteGlyph g;
        if (!in.ObjectAt(e, at) || !in.Int(e, "id", at, id, true) || !in.Floats(e, "rect", at, rect, 4, true) ||
            !in.Floats(e, "offset", at, offset, 2, true) || !in.Float(e, "advance", at, g.advance, true))
            return nullptr;
        if (id < 0) return in.Reject(DataFileReader::At(at, "id"), "a character code is expected");
        g.id = static_cast<char32_t>(id);
        g.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
        g.offset = Vector2(offset[0], offset[1]);
        glyphs.push_back(g);
    }
    const std::string texturePath = DataFileReader::Beside(assetPath, textureFile);
    // The cast also turns an asset of another type into nullptr, so it is rejected like an
    // unloadable image.
    auto* texture = dynamic_cast<Texture2D*>(Assets::Load(texturePath));
    // A missing image comes back as the renderer's magenta stand-in, which no sprite fits.
    if (texture == nullptr || texture == PlaceholderTexture())
        return in.Reject("texture", "the glyph atlas \"" + texturePath + "\" cannot be loaded");
    if (!Check(in, texture, m, glyphs)) return nullptr;
    return Assets::Adopt(Make(Files::FileNameWithoutExtension(assetPath), texture, m, std::move(glyphs)));
}

// Gives nullptr as well when the asset found at the path is not a font.
SpriteFont* SpriteFont::Load(std::string_view assetPath) {
    return dynamic_cast<SpriteFont*>(DataFileReader::LoadReported(kKind, assetPath, ".font"));
}

}  // namespace platform
