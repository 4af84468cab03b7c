/*
 * Turns a sprite and its fill settings into a drawing rectangle, a filled outline, preferred
 * layout sizes and an alpha hit test. Nearly everything goes through activeSprite, so an override
 * sprite changes size, texture and hits together. GetDrawingRect fits the sprite into the
 * rectangle; GetFilledOutline cuts that area down by the fill amount, using Wedge for the radial
 * methods, and the hit test maps a point through the same rectangle into the texture. Setters mark
 * the graphic dirty only when a value really changes.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/base/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiParts.h"

namespace platform {

void Image::sprite(Sprite* s) {
    if (m_sprite.get() == s) return;
    m_sprite = s;
    SetAllDirty();
}

void Image::overrideSprite(Sprite* s) {
    if (m_overrideSprite.get() == s) return;
    m_overrideSprite = s;
    SetAllDirty();
}

// Falls back to the plain sprite when the override is empty, so clearing the override brings the
// original back.
Sprite* Image::activeSprite() const { return m_overrideSprite ? m_overrideSprite.get() : m_sprite.get(); }

void Image::type(Type t) {
    if (m_type == t) return;
    m_type = t;
    SetAllDirty();
}

void Image::preserveAspect(bool v) {
    if (m_preserveAspect == v) return;
    m_preserveAspect = v;
    // Aspect affects only where the sprite is drawn, not the preferred sizes, so marking the
    // vertices is enough.
    SetVerticesDirty();
}

void Image::fillMethod(FillMethod m) {
    if (m_fillMethod == m) return;
    m_fillMethod = m;
    // An origin index means a different edge or corner for each method, so the old one is dropped.
    // Callers have to set fillOrigin after the method, not before.
    fillOrigin = 0;
    SetVerticesDirty();
}

void Image::fillAmount(float v) {
    // Clamped before the comparison, so setting 1.5 on a full image counts as no change.
    v = Mathf::Clamp01(v);
    if (m_fillAmount == v) return;
    m_fillAmount = v;
    SetVerticesDirty();
}

bool Image::hasBorder() const {
    Sprite* s = activeSprite();
    return s != nullptr && s->border().sqrMagnitude() > 0.0f;
}

// A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite pixels
// cover 32 canvas units. Either side falls back to 100 when its source is absent.
float Image::pixelsPerUnit() const {
    Sprite* s = activeSprite();
    float spritePpu = s != nullptr ? s->pixelsPerUnit() : 100.0f;
    Canvas* c = canvas();
    float reference = c != nullptr ? c->referencePixelsPerUnit : 100.0f;
    return spritePpu / reference;
}

Texture* Image::mainTexture() const {
    Sprite* s = activeSprite();
    return s != nullptr ? s->texture() : nullptr;
}

void Image::SetNativeSize() {
    Sprite* s = activeSprite();
    if (s == nullptr) return;
    float ppu = pixelsPerUnit();
    RectTransform* rt = rectTransform();
    // With both anchors at one point sizeDelta is the size itself; with anchors apart it would be
    // added to the span between them.
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta(Vector2(s->rect().width / ppu, s->rect().height / ppu));
    SetAllDirty();
}

float Image::preferredWidth() const {
    Sprite* s = activeSprite();
    if (s == nullptr) return 0.0f;
    // The middle of a sliced or tiled sprite can take any width, so only the left and right
    // borders ask for room: borders of 10 and 10 at 2 pixels per unit give 10.
    if (m_type == Type::Sliced || m_type == Type::Tiled) return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    Sprite* s = activeSprite();
    if (s == nullptr) return 0.0f;
    if (m_type == Type::Sliced || m_type == Type::Tiled) return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

Rect Image::GetDrawingRect(bool shouldPreserveAspect) const {
    Rect r = rectTransform()->rect();
    Sprite* s = activeSprite();
    // The size checks also guard the two divisions below against a zero height.
    if (!shouldPreserveAspect || s == nullptr || s->rect().width <= 0.0f || s->rect().height <= 0.0f || r.height == 0.0f)
        return r;
    const Vector2 pivot = rectTransform()->pivot();
    float spriteRatio = s->rect().width / s->rect().height;
    float rectRatio = r.width / r.height;
    // The sprite is the wider shape here, so width is kept and height shrinks; otherwise the
    // reverse. A square sprite in a 200 by 100 rectangle becomes 100 wide, and a pivot of 0.5
    // moves it right by 50.
    if (spriteRatio > rectRatio) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

namespace {

// Distance along `dir` from `p` (inside or on the edge of `r`) to where it leaves `r`.
float ExitDistance(const Rect& r, const Vector2& p, const Vector2& dir) {
    float t = Mathf::Infinity;
    // Components near zero are skipped because the cosine of 90 degrees leaves a tiny residue.
    // From a point on the left edge, a slightly negative x would give distance 0 and collapse the
    // wedge.
    if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - p.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.xMin() - p.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - p.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.yMin() - p.y) / dir.y);
    return t == Mathf::Infinity ? 0.0f : std::max(0.0f, t);
}

Vector2 Dir(float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    return Vector2(std::cos(a), std::sin(a));
}

// The part of `r` swept from `startDeg` by `sweepDeg` (negative: clockwise) around `c`.
std::vector<Vector2> Wedge(const Rect& r, const Vector2& c, float startDeg, float sweepDeg) {
    // The outline is a fan: centre, start edge point, the corners passed, end edge point. On a
    // unit square around the bottom left corner, 90 degrees swept by -67.5 gives (0,0), (0,1),
    // (1,1) and about (1,0.41).
    std::vector<Vector2> out;
    if (sweepDeg == 0.0f) return out;
    out.push_back(c);
    const float sign = sweepDeg < 0.0f ? -1.0f : 1.0f;
    const float total = std::fabs(sweepDeg);
    // The corners in sweep order, as offsets from the start direction.
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 k : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
        Vector2 d = k - c;
        // A corner that is the centre itself has no direction; this happens for quarter fills.
        if (d.sqrMagnitude() < 1e-10f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // The sign makes offsets grow in the sweep direction: going clockwise from 90, a corner at
        // 45 degrees has offset 45.
        float off = Mathf::Repeat((a - startDeg) * sign, 360.0f);
        corners.emplace_back(off, k);
    }
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Vector2 d0 = Dir(startDeg);
    out.push_back(c + d0 * ExitDistance(r, c, d0));
    // Corners at either end of the sweep are left out, as the edge points already land on them.
    for (auto& [off, k] : corners)
        if (off > 1e-4f && off < total - 1e-4f) out.push_back(k);
    Vector2 d1 = Dir(startDeg + sweepDeg);
    out.push_back(c + d1 * ExitDistance(r, c, d1));
    return out;
}

}  // namespace

std::vector<Vector2> Image::GetFilledOutline() const {
    bool aspect = m_preserveAspect && (m_type == Type::Simple || m_type == Type::Filled);
    Rect r = GetDrawingRect(aspect);
    auto quad = [](const Rect& q) {
        return std::vector<Vector2>{{q.xMin(), q.yMin()}, {q.xMin(), q.yMax()}, {q.xMax(), q.yMax()}, {q.xMax(), q.yMin()}};
    };
    // Full fills leave here, so the radial cases never have to sweep a complete turn.
    if (m_type != Type::Filled || m_fillAmount >= 1.0f) return quad(r);
    if (m_fillAmount <= 0.0f) return {};
    const float f = m_fillAmount;
    // Angles grow counterclockwise, hence the negative factor for clockwise.
    const float cw = fillClockwise ? -1.0f : 1.0f;
    switch (m_fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1) return quad(Rect(r.xMax() - r.width * f, r.y, r.width * f, r.height));
            return quad(Rect(r.x, r.y, r.width * f, r.height));
        case FillMethod::Vertical:
            if (fillOrigin == 1) return quad(Rect(r.x, r.yMax() - r.height * f, r.width, r.height * f));
            return quad(Rect(r.x, r.y, r.width, r.height * f));
        case FillMethod::Radial90: {
            // Around a corner, starting along the edge that a clockwise sweep leaves first.
            static const Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float kStartCw[4] = {90, 0, 270, 180};
            int o = std::clamp(fillOrigin, 0, 3);
            Vector2 c(r.x + r.width * kCorner[o].x, r.y + r.height * kCorner[o].y);
            // Both directions cover the same quarter from opposite edges: at the bottom left,
            // clockwise runs from 90 down to 0 and counterclockwise from 0 up to 90.
            float start = fillClockwise ? kStartCw[o] : kStartCw[o] - 90.0f;
            return Wedge(r, c, start, cw * 90.0f * f);
        }
        case FillMethod::Radial180: {
            static const Vector2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float kStartCw[4] = {180, 90, 0, 270};
            int o = std::clamp(fillOrigin, 0, 3);
            Vector2 c(r.x + r.width * kEdge[o].x, r.y + r.height * kEdge[o].y);
            // The same idea over a half turn: from the bottom edge, clockwise runs 180 to 0,
            // counterclockwise 0 to 180.
            float start = fillClockwise ? kStartCw[o] : kStartCw[o] - 180.0f;
            return Wedge(r, c, start, cw * 180.0f * f);
        }
        case FillMethod::Radial360: {
            static const float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
            int o = std::clamp(fillOrigin, 0, 3);
            return Wedge(r, r.center(), kStart[o], cw * 360.0f * f);
        }
    }
    return quad(r);
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Component* eventCamera) {
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
        return false;
    return IsRaycastLocationValidLocal(local, screenPoint, eventCamera);
}

bool Image::IsRaycastLocationValidLocal(const Vector2& local, const Vector2&, const Component*) {
    // Repeated here because a caller that already has the local point enters without the
    // screen-point test.
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    Sprite* s = activeSprite();
    // With no pixels to read, the whole rectangle accepts hits.
    if (s == nullptr || s->texture() == nullptr) return true;
    Rect r = GetDrawingRect(m_preserveAspect);
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    float u = (local.x - r.x) / r.width;
    float v = (local.y - r.y) / r.height;
    if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) return false;
    const Rect& sr = s->textureRect();
    Texture2D* tex = s->texture();
    // The sprite may be one region of a larger texture: a region at x 64, 32 wide, in a texture of
    // 256 maps u 0.5 to 80 / 256 = 0.3125.
    float tu = (sr.x + sr.width * u) / static_cast<float>(tex->width());
    float tv = (sr.y + sr.height * v) / static_cast<float>(tex->height());
    return tex->GetPixelBilinear(tu, tv).a >= alphaHitTestMinimumThreshold;
}

void Image::DescribePart(UiPartRole& role) {
    // Runs ahead of the exact type check, so derived images still get the base description.
    Graphic::DescribePart(role);
    // What follows holds for images as they are; a derived kind may compute its sizes or test
    // hits in its own way.
    if (typeid(*this) != typeid(Image)) return;
    role.image = this;
    role.reportsStoredSizes = true;
    role.marksLayoutChanges = true;
}

}  // namespace platform
