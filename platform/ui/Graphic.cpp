/*
 * Keeps a drawable element's colour state and turns changes into dirty flags, which stay set until
 * ClearDirty, and into layout marks for LayoutRebuilder. A new base colour asks for new vertices,
 * while the renderer tint is faded through UiSystem and joins the base colour only in drawnColor.
 * Enabling and reparenting mark everything.
 */
#include "platform/ui/Graphic.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void Graphic::color(const Color& c) {
    // An equal colour, compared channel by channel, leaves the mesh as it is.
    if (c.r == m_color.r && c.g == m_color.g && c.b == m_color.b && c.a == m_color.a) return;
    m_color = c;
    SetVerticesDirty();
}

Color Graphic::drawnColor() const {
    Color c = m_color * m_rendererColor;
    c.a *= CanvasGroup::CombinedAlpha(gameObject());
    return c;
}

Canvas* Graphic::canvas() const { return FindCanvasAbove(this); }

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // The flags change places here: useRGB goes before useAlpha.
    UiSystem::Current().StartCrossFade(this, target, duration, ignoreTimeScale, useRGB, useAlpha);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The current tint fills the red, green and blue of the target, though with useRGB false only
    // alpha is faded.
    Color target = m_rendererColor;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true, false);
}

bool Graphic::Raycast(const Vector2& screenPoint, const Component* eventCamera) {
    return isActiveAndEnabled() && GraphicRaycaster::FiltersPass(*this, screenPoint, eventCamera);
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    // An inactive graphic marks nothing; OnEnable marks everything later.
    if (gameObject() == nullptr || !isActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetVerticesDirty() { m_vertsDirty = true; }
void Graphic::SetMaterialDirty() { m_materialDirty = true; }

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() {
    UiSystem::Current().StopCrossFade(this);
    // Marks the layout directly, because SetLayoutDirty returns early for a graphic that is no
    // longer active and enabled.
    if (gameObject() != nullptr) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    // Outside a rebuild a new size may change what this graphic asks of its layout (text wraps).
    if (!UiSystem::Current().rebuildingLayout()) SetLayoutDirty();
}
void Graphic::OnTransformParentChanged() { SetAllDirty(); }

void Graphic::DescribePart(UiPartRole& role) {
    UIBehaviour::DescribePart(role);
    role.graphic = this;
}

}  // namespace platform
