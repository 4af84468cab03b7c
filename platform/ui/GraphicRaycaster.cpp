#include "platform/ui/GraphicRaycaster.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {

struct Walk {
    Canvas* target;
    Component* camera;
    Vector2 screen;
    bool ignoreReversed;
    int depth = 0;
    struct Hit {
        Graphic* graphic;
        int depth;
        Vector3 local;
        float t;
    };
    std::vector<Hit> hits;
};

inline std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
// x == 0 && y == 0 && z == 0 (either sign of zero), as one test.
inline bool AllZero(float x, float y, float z) { return ((Bits(x) | Bits(y) | Bits(z)) << 1) == 0; }
// x == 1 && y == 1 && z == 1 (one has a single encoding).
inline bool AllOne(float x, float y, float z) {
    constexpr std::uint32_t kOne = 0x3f800000u;
    return ((Bits(x) ^ kOne) | (Bits(y) ^ kOne) | (Bits(z) ^ kOne)) == 0;
}

// The ray in `rt`'s local space, from the ray in its parent's space.
inline UiRay ToLocal(const Transform* rt, const UiRay& r) {
    const Vector3& p = rt->localPosition();
    const Quaternion& q = rt->localRotation();
    const Vector3& s = rt->localScale();
    Vector3 o(r.origin.x - p.x, r.origin.y - p.y, r.origin.z - p.z);
    Vector3 d = r.direction;
    if (!AllZero(q.x, q.y, q.z)) {
        Quaternion inv(-q.x, -q.y, -q.z, q.w);
        o = inv * o;
        d = inv * d;
    }
    if (!AllOne(s.x, s.y, s.z)) {
        o = Vector3(o.x / s.x, o.y / s.y, o.z / s.z);
        d = Vector3(d.x / s.x, d.y / s.y, d.z / s.z);
    }
    return {o, d};
}

void Visit(RectTransform* rt, const UiRay& parentRay, bool groupBlocked, Canvas* currentCanvas, bool isRoot, Walk& w) {
    GameObject* go = rt->gameObject();
    if (!go->activeSelf()) return;
    const UiRay ray = ToLocal(rt, parentRay);
    // Where the ray meets this element's plane (z = 0 locally).
    bool hasPoint = std::fabs(ray.direction.z) > 1e-9f;
    float t = hasPoint ? -ray.origin.z / ray.direction.z : 0.0f;
    Vector2 local(ray.origin.x + ray.direction.x * t, ray.origin.y + ray.direction.y * t);

    const UiParts& parts = rt->parts();
    Graphic* graphic = parts.graphic != nullptr && parts.graphic->enabled() ? parts.graphic : nullptr;
    for (Canvas* cv : parts.canvases)
        if (cv->enabled()) {
            currentCanvas = cv;
            if (!isRoot && cv->overrideSorting) groupBlocked = false;  // filters above stop here
        }
    for (CanvasGroup* group : parts.groups)
        if (group->enabled())
            groupBlocked = group->ignoreParentGroups() ? !group->blocksRaycasts() : (groupBlocked || !group->blocksRaycasts());
    for (const auto& [owner, filter, image] : parts.filters) {
        if (!owner->enabled()) continue;
        // An image without a hit threshold takes every point (its test opens with that check).
        bool valid = image != nullptr && image->alphaHitTestMinimumThreshold <= 0.0f
                         ? true
                         : hasPoint ? filter->IsRaycastLocationValidLocal(local, w.screen, w.camera)
                                    : filter->IsRaycastLocationValid(w.screen, w.camera);
        // A refusing filter refuses every hit below it as well.
        if (!valid) {
            if (graphic != nullptr) graphic->depth(w.depth++);
            return;
        }
    }
    if (graphic != nullptr) {
        graphic->depth(w.depth++);
        if (graphic->raycastTarget && !groupBlocked && currentCanvas == w.target && hasPoint &&
            (!w.ignoreReversed || ray.direction.z > 0.0f) && (w.camera == nullptr || t >= 0.0f)) {
            Rect r = rt->rect();
            const Vector4& pad = graphic->raycastPadding;
            Rect padded = Rect::MinMaxRect(r.xMin() + pad.x, r.yMin() + pad.y, r.xMax() - pad.z, r.yMax() - pad.w);
            if (padded.Contains(local)) w.hits.push_back({graphic, graphic->depth(), Vector3(local.x, local.y, 0.0f), t});
        }
    }
    for (const auto& child : rt->children())
        if (auto* c = RectTransform::Of(child->transform())) Visit(c, ray, groupBlocked, currentCanvas, false, w);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return gameObject()->GetComponent<Canvas>(); }

Component* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c != nullptr ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    if (c != nullptr && c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) return c->effectiveSortingOrder();
    return INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (c != nullptr && c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) return c->rootCanvas()->renderOrder();
    return INT_MIN;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (own == nullptr || !own->isActiveAndEnabled()) return;
    Canvas* root = own->rootCanvas();
    Component* camera = eventCamera();
    UiRay ray = RectTransformUtility::ScreenPointToRay(camera, eventData.position);
    RectTransform* rootRect = root->rectTransform();
    if (Transform* p = rootRect->parent()) {
        ray.origin = p->InverseTransformPoint(ray.origin);
        ray.direction = p->InverseTransformVector(ray.direction);
    }
    Walk w{own, camera, eventData.position, ignoreReversedGraphics, 0, {}};
    Visit(rootRect, ray, false, root, true, w);
    const int sortingOrder = own->effectiveSortingOrder();
    for (auto it = w.hits.rbegin(); it != w.hits.rend(); ++it) {
        RaycastResult r;
        r.gameObject = it->graphic->gameObject();
        r.module = this;
        r.distance = camera != nullptr ? it->t : 0.0f;
        r.index = static_cast<float>(results.size());
        r.depth = it->depth;
        r.sortingLayer = own->sortingLayerID;
        r.sortingOrder = sortingOrder;
        r.screenPosition = eventData.position;
        RectTransform* grt = it->graphic->rectTransform();
        r.worldPosition = grt->TransformPoint(it->local);
        r.worldNormal = grt->rotation() * Vector3(0.0f, 0.0f, -1.0f);
        results.push_back(r);
    }
}

void GraphicRaycaster::OnEnable() { UiSystem::AddUnique(UiSystem::Current().raycasters, this); }
void GraphicRaycaster::OnDisable() { UiSystem::Remove(UiSystem::Current().raycasters, this); }

}  // namespace platform
