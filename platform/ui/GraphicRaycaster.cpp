#include "platform/ui/GraphicRaycaster.h"

#include <climits>
#include <cmath>
#include <cstdint>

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
    bool nestedSorting;
    int depth = 0;
    struct Hit {
        Graphic* graphic;
        int depth;
        Vector3 local;
        float t;
    };
    std::vector<Hit> hits;
};

inline bool AllZero(float x, float y, float z) { return x == 0.0f && y == 0.0f && z == 0.0f; }
inline bool AllOne(float x, float y, float z) { return x == 1.0f && y == 1.0f && z == 1.0f; }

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

// What the elements above an element say about hits on it and below it. This, with EnterElement,
// is the one rule for masks, canvas groups and nested canvases: the raycaster's walk and a
// graphic's own test (Graphic::Raycast) both go down from the root canvas through it.
struct Inherited {
    Canvas* canvas = nullptr;   // the canvas the element belongs to
    bool groupBlocked = false;  // a canvas group above does not block raycasts
    bool filtered = false;      // a filter above (a mask, an alpha test) refused the point
};

// Applies one element's canvases, groups and filters; `local` is the pointer in its rect space.
void EnterElement(const UiParts& parts, bool isRoot, bool hasPoint, const Vector2& local, const Vector2& screen,
                  const Component* camera, Inherited& s) {
    for (Canvas* cv : parts.canvases)
        if (cv->enabled()) {
            s.canvas = cv;
            // A nested canvas that sorts itself is neither masked nor blocked from above.
            if (!isRoot && cv->overrideSorting) s.groupBlocked = s.filtered = false;
        }
    for (CanvasGroup* group : parts.groups)
        if (group->enabled())
            s.groupBlocked = group->ignoreParentGroups() ? !group->blocksRaycasts() : (s.groupBlocked || !group->blocksRaycasts());
    if (s.filtered) return;  // refused above already; nothing here can undo that
    for (const auto& [owner, filter, image] : parts.filters) {
        if (!owner->enabled()) continue;
        // An image without a hit threshold takes every point (its test opens with that check).
        const bool valid = image != nullptr && image->alphaHitTestMinimumThreshold <= 0.0f
                               ? true
                               : hasPoint ? filter->IsRaycastLocationValidLocal(local, screen, camera)
                                          : filter->IsRaycastLocationValid(screen, camera);
        if (!valid) {
            s.filtered = true;
            return;
        }
    }
}

// Where the ray meets an element's plane (z = 0 locally), in its rect space.
struct PlanePoint {
    bool hasPoint;
    float t;
    Vector2 local;
};
inline PlanePoint MeetPlane(const UiRay& ray) {
    const bool hasPoint = std::fabs(ray.direction.z) > 1e-9f;
    const float t = hasPoint ? -ray.origin.z / ray.direction.z : 0.0f;
    return {hasPoint, t, Vector2(ray.origin.x + ray.direction.x * t, ray.origin.y + ray.direction.y * t)};
}

// The pointer's ray in the space of the root canvas's parent, where the walk down begins.
UiRay RayAboveRoot(Canvas* root, const Component* camera, const Vector2& screen) {
    UiRay ray = RectTransformUtility::ScreenPointToRay(camera, screen);
    if (Transform* p = root->rectTransform()->parent()) {
        ray.origin = p->InverseTransformPoint(ray.origin);
        ray.direction = p->InverseTransformVector(ray.direction);
    }
    return ray;
}

void Visit(RectTransform* rt, const UiRay& parentRay, Inherited s, bool isRoot, Walk& w) {
    GameObject* go = rt->gameObject();
    if (!go->activeSelf()) return;
    const UiRay ray = ToLocal(rt, parentRay);
    const PlanePoint at = MeetPlane(ray);
    const UiParts& parts = rt->parts();
    EnterElement(parts, isRoot, at.hasPoint, at.local, w.screen, w.camera, s);
    Graphic* graphic = parts.graphic != nullptr && parts.graphic->enabled() ? parts.graphic : nullptr;
    if (graphic != nullptr) graphic->depth(w.depth++);
    // Below a refusing filter only a nested canvas that sorts itself can be hit.
    if (s.filtered && !w.nestedSorting) return;
    if (graphic != nullptr && !s.filtered && graphic->raycastTarget && !s.groupBlocked && s.canvas == w.target && at.hasPoint &&
        (!w.ignoreReversed || ray.direction.z > 0.0f) && (w.camera == nullptr || at.t >= 0.0f)) {
        Rect r = rt->rect();
        const Vector4& pad = graphic->raycastPadding;
        Rect padded = Rect::MinMaxRect(r.xMin() + pad.x, r.yMin() + pad.y, r.xMax() - pad.z, r.yMax() - pad.w);
        if (padded.Contains(at.local)) w.hits.push_back({graphic, graphic->depth(), Vector3(at.local.x, at.local.y, 0.0f), at.t});
    }
    for (const auto& child : rt->children())
        if (auto* c = RectTransform::Of(child->transform())) Visit(c, ray, s, false, w);
}

// A canvas below `root` sorts itself: masks above it do not cut it off.
bool HasNestedSorting(const Canvas* root) {
    for (Canvas* cv : UiSystem::Current().canvases)
        if (cv != root && cv->overrideSorting && cv->rootCanvas() == root) return true;
    return false;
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
    Walk w{own, camera, eventData.position, ignoreReversedGraphics, HasNestedSorting(root), 0, {}};
    Inherited top;
    top.canvas = root;
    Visit(root->rectTransform(), RayAboveRoot(root, camera, eventData.position), top, true, w);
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

bool GraphicRaycaster::FiltersPass(const Graphic& graphic, const Vector2& screenPoint, const Component* eventCamera) {
    Canvas* own = graphic.canvas();
    if (own == nullptr) return true;
    Canvas* root = own->rootCanvas();
    // The same way down as the walk, along the graphic's own branch only.
    std::vector<RectTransform*> chain;
    for (Transform* t = graphic.transform(); t != nullptr; t = t->parent()) {
        RectTransform* rt = RectTransform::Of(t);
        if (rt == nullptr) break;
        chain.push_back(rt);
        if (rt == root->rectTransform()) break;
    }
    UiRay ray = RayAboveRoot(root, eventCamera, screenPoint);
    Inherited s;
    s.canvas = root;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ray = ToLocal(*it, ray);
        const PlanePoint at = MeetPlane(ray);
        EnterElement((*it)->parts(), it == chain.rbegin(), at.hasPoint, at.local, screenPoint, eventCamera, s);
    }
    return !s.filtered && !s.groupBlocked;
}

void GraphicRaycaster::OnEnable() { UiSystem::AddUnique(UiSystem::Current().raycasters, this); }
void GraphicRaycaster::OnDisable() { UiSystem::Remove(UiSystem::Current().raycasters, this); }

}  // namespace platform
