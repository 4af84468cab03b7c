/*
 * Works out which canvas is the root, which sorting order and camera apply to a nested one, and
 * where a screen-space root sits. The queries climb the transform parents on each call and keep no
 * result, so a change in the hierarchy needs no invalidation. OnEnable enters the canvas in
 * UiSystem's list and numbers it; UpdateRootRect then fits it to the screen or leaves that to
 * PlaceBeforeCamera. A new parent or scale factor runs the same placement again.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/CanvasBatcher.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiSystem.h"

namespace platform {

Canvas* FindCanvasAbove(const Component* c) {
    for (Transform* t = c->transform(); t != nullptr; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (auto* cv = dynamic_cast<Canvas*>(comp.get()); cv != nullptr && !cv->IsDestroyed() && cv->enabled())
                return cv;
    return nullptr;
}

void Canvas::scaleFactor(float value) {
    // Zero and negative factors are dropped because UpdateRootRect divides the screen size by this
    // value.
    if (value <= 0.0f) return;
    if (value == m_scaleFactor) return;
    m_scaleFactor = value;
    if (isActiveAndEnabled()) UpdateRootRect();
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    if (p == nullptr) return true;
    for (Transform* t = p; t != nullptr; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>() != nullptr)
            for (auto* cv : t->gameObject()->GetComponents<Canvas>())
                if (cv->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on past the first hit, so the topmost enabled canvas wins. With none above, the canvas
    // answers itself.
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        for (auto* cv : t->gameObject()->GetComponents<Canvas>())
            if (cv->enabled()) root = cv;
    return root;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    Transform* p = transform()->parent();
    // The nearest enabled canvas above answers by the same rule, so the search climbs until one
    // overrides sorting or is a root.
    for (Transform* t = p; t != nullptr; t = t->parent())
        for (auto* cv : t->gameObject()->GetComponents<Canvas>())
            if (cv->enabled()) return cv->effectiveSortingOrder();
    return sortingOrder;
}

bool Canvas::isScreenSpace() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return true;
    return root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera;
}

Component* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera.get();
}

Rect Canvas::pixelRect() const {
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::ForceUpdateCanvases() { UiSystem::Current().RebuildLayouts(); }

void Canvas::UpdateRootRect() {
    if (!isActiveAndEnabled() || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        auto* cam = dynamic_cast<Camera*>(worldCamera.get());
        // A missing or degenerate camera falls through to the overlay placement below, so the
        // canvas still gets a usable size.
        if (cam != nullptr && cam->degenerateReason() == nullptr) {
            PlaceBeforeCamera(*cam);
            return;
        }
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    RectTransform* rt = rectTransform();
    const float s = m_scaleFactor;
    if (rt->localScale() != Vector3(s, s, s)) rt->localScale(Vector3(s, s, s));
    // The rect is in canvas units: a 1920 by 1080 screen at scale 2 gives 960 by 540, which the
    // local scale of 2 brings back to full size around pixel (960, 540).
    rt->SetDriven(Vector2::zero(), Vector2::zero(), Vector2(0.5f, 0.5f), Vector2(w / s, h / s));
    Vector3 want(w * 0.5f, h * 0.5f, 0.0f);
    Vector3 now = rt->position();
    if (now.x != want.x || now.y != want.y || now.z != want.z) rt->position(want);
}

void Canvas::PlaceBeforeCamera(const Camera& cam) {
    // The canvas covers the camera's viewport on a plane `planeDistance` in front of it, one
    // canvas unit showing as scaleFactor pixels, so it looks like an overlay drawn by that camera.
    const Rect px = cam.pixelRect();
    const float s = m_scaleFactor;
    const float d = planeDistance;
    const float worldHeight = cam.orthographic ? 2.0f * cam.orthographicSize
                                               : 2.0f * d * std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit. An orthographic size of 5 is a world height of 10; over 1000
    // pixels at scale 2 that makes 0.02, and the 500 canvas units of height cover the 10 again.
    const float unit = worldHeight / px.height * s;
    RectTransform* rt = rectTransform();
    if (rt->localScale() != Vector3(unit, unit, unit)) rt->localScale(Vector3(unit, unit, unit));
    rt->SetDriven(Vector2::zero(), Vector2::zero(), Vector2(0.5f, 0.5f), Vector2(px.width / s, px.height / s));
    const Transform* ct = cam.transform();
    const Quaternion q = ct->rotation();
    const Vector3 want = ct->position() + q * Vector3(0.0f, 0.0f, d);
    if (rt->rotation() != q) rt->rotation(q);
    if (rt->position() != want) rt->position(want);
}

void Canvas::OnEnable() {
    auto& ui = UiSystem::Current();
    UiSystem::AddUnique(ui.canvases, this);
    // Enabling again takes a fresh number, so a canvas switched off and on moves behind its equals
    // in the order.
    m_renderOrder = ui.nextCanvasOrder++;
    // A world with a canvas turns it into batches every frame.
    CanvasBatcher::Current();
    UpdateRootRect();
}

void Canvas::OnDisable() { UiSystem::Remove(UiSystem::Current().canvases, this); }

void Canvas::OnTransformParentChanged() { UpdateRootRect(); }

void Canvas::DescribePart(UiPartRole& role) {
    UIBehaviour::DescribePart(role);
    role.canvas = this;
}

}  // namespace platform
