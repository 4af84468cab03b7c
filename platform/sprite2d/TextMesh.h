#pragma once
// Text drawn from a sprite font: one quad per visible character, laid out in lines ("\n"),
// aligned left, centre or right within the block, the block placed around the object's origin
// by its anchor. Characters the font lacks show its missing-glyph box.
//
// The component holds data; the mesh is rebuilt when something it is built from changed, at
// the latest when it is drawn. Commit() rebuilds at once (code that reads the mesh, or sets the
// text every frame, calls it as it always has). Each glyph's upper edge takes `color` (the top
// colour); with a gradient its lower edge takes `bottomColor`, without one the whole glyph is
// `color`. Tweening the top colour of a plain text therefore fades the whole text.
//
// At most `maxChars` characters are shown; the rest of a longer text is cut.

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/runtime/Ref.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/SpriteFont.h"
#include "platform/sprite2d/SpriteMesh.h"
#include "platform/sprite2d/SpriteMeshComponent.h"

namespace platform {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh : public SpriteMeshComponent {
    PLATFORM_OBJECT(TextMesh, SpriteMeshComponent)
public:
    SpriteFont* font() const { return m_font.get(); }
    void font(SpriteFont* f);
    const std::string& text() const { return m_text; }
    void text(const std::string& value);
    // The top colour (the whole text's without a gradient).
    const Color& color() const { return m_color; }
    void color(const Color& c);
    const Color& bottomColor() const { return m_bottomColor; }
    void bottomColor(const Color& c);
    bool useGradient() const { return m_useGradient; }
    void useGradient(bool v);
    SpriteAnchor anchor() const { return m_anchor; }
    void anchor(SpriteAnchor a);
    TextAlignment alignment() const { return m_alignment; }
    void alignment(TextAlignment a);
    const Vector3& scale() const { return m_scale; }
    void scale(const Vector3& s);
    int maxChars() const { return m_maxChars; }
    void maxChars(int n);
    // Extra space between characters and between lines, in font pixels.
    float spacing() const { return m_spacing; }
    void spacing(float v);
    float lineSpacing() const { return m_lineSpacing; }
    void lineSpacing(float v);

    // Lays the text out now.
    void Commit();
    // Local-space rectangle of the laid-out block (the lines' advances and heights).
    void GetBounds(Vector2& min, Vector2& max) const;
    // Characters drawn by the last layout (missing ones count, blanks and cut ones do not).
    int visibleCharacterCount() const;

protected:
    void Build(SpriteMesh& mesh) const override;
    Material* DrawMaterial() const override;

private:
    Ref<SpriteFont> m_font;
    std::string m_text;
    Color m_color = Color::white();
    Color m_bottomColor = Color::white();
    bool m_useGradient = false;
    SpriteAnchor m_anchor = SpriteAnchor::LowerLeft;
    TextAlignment m_alignment = TextAlignment::Left;
    Vector3 m_scale = Vector3(1.0f, 1.0f, 1.0f);
    int m_maxChars = 64;
    float m_spacing = 0.0f;
    float m_lineSpacing = 0.0f;
    mutable Vector2 m_boundsMin, m_boundsMax;
};

}  // namespace platform
