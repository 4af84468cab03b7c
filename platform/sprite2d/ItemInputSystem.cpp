/*
 * Turns each frame's touches into presses and releases of clickable items. Dispatch first lets go
 * of touches that vanished, then finds the item under each new touch by asking the ray sources in
 * order, and follows that pair in m_tracked until the finger lifts. An entry alone does not mean
 * the item is held: the item's own touchId tells that. Press and Release run listeners, so the
 * tracking is brought up to date before either is called.
 */
#include "platform/sprite2d/ItemInputSystem.h"

#include <algorithm>

#include "platform/device/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/GameObject.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/ui/UiSystem.h"

namespace platform {

ItemInputSystem::ItemInputSystem(World& world) : m_world(world) {
    // Where the interface's pointer events go out, just after them: every FixedUpdate and
    // Update of the frame sees the presses and clicks of both.
    m_hook = world.AddHook(FramePhase::PointerEvents, [this] { Dispatch(); }, UiSystem::kPointerEventsOrder + 10);
}

// The hook's callback captures this, so it must not outlive the system.
ItemInputSystem::~ItemInputSystem() { m_world.RemoveHook(m_hook); }

ItemInputSystem* ItemInputSystem::CurrentOrNull() {
    World* w = World::CurrentOrNull();
    return w != nullptr ? w->FindSystem<ItemInputSystem>() : nullptr;
}

// Sources are plain pointers that are not owned, so a source has to be removed before it is
// destroyed. Null and repeated sources are ignored.
void ItemInputSystem::AddSource(ItemRaySource* source) {
    if (source == nullptr || std::find(m_sources.begin(), m_sources.end(), source) != m_sources.end()) return;
    m_sources.push_back(source);
}

void ItemInputSystem::RemoveSource(ItemRaySource* source) { std::erase(m_sources, source); }

// Sorted afresh on each call, so a changed RayOrder counts at once. The stable sort keeps sources
// of equal order as they were added.
std::vector<ItemRaySource*> ItemInputSystem::Ordered() const {
    std::vector<ItemRaySource*> order = m_sources;
    std::stable_sort(order.begin(), order.end(), [](const ItemRaySource* a, const ItemRaySource* b) { return a->RayOrder() > b->RayOrder(); });
    return order;
}

// The first source that covers the point answers, whether or not its ray would hit anything.
bool ItemInputSystem::ScreenRay(const Vector2& screenPoint, Ray& ray) const {
    for (const ItemRaySource* s : Ordered()) {
        float distance = Physics::kInfinity;
        int mask = Physics::DefaultRaycastLayers;
        if (s->ScreenRay(screenPoint, ray, distance, mask)) return true;
    }
    return false;
}

// A source whose ray hits nothing passes the point on to the next one, so an empty spot in the top
// camera's view does not block those below.
Collider* ItemInputSystem::HitCollider(const Vector2& screenPoint) const {
    for (const ItemRaySource* s : Ordered()) {
        Ray ray;
        float distance = Physics::kInfinity;
        int mask = Physics::DefaultRaycastLayers;
        if (!s->ScreenRay(screenPoint, ray, distance, mask)) continue;
        RaycastHit hit;
        // Trigger colliders take touches too.
        if (Physics::Raycast(ray, hit, distance, mask, QueryTriggerInteraction::Collide)) return hit.collider();
    }
    return nullptr;
}

// Only the nearest collider's object is asked for an item. If that item is disabled the result is
// null, and nothing behind it is tried.
ClickableItem* ItemInputSystem::HitTest(const Vector2& screenPoint) const {
    Collider* c = HitCollider(screenPoint);
    if (c == nullptr || c->gameObject() == nullptr) return nullptr;
    ClickableItem* item = c->gameObject()->GetComponent<ClickableItem>();
    return item != nullptr && item->isActiveAndEnabled() ? item : nullptr;
}

ItemInputSystem::Tracked* ItemInputSystem::Find(int fingerId) {
    for (Tracked& t : m_tracked)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void ItemInputSystem::Dispatch() {
    const std::vector<Touch> touches = Input::touches();
    // Touches that are gone without an end (a lost device) let go of their items.
    for (std::size_t i = 0; i < m_tracked.size();) {
        const int id = m_tracked[i].fingerId;
        const bool present = std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (present) {
            // The index moves on only past a kept entry; erasing shifts the next entry into this
            // place.
            ++i;
            continue;
        }
        Ref<ClickableItem> item = m_tracked[i].item;
        m_tracked.erase(m_tracked.begin() + static_cast<std::ptrdiff_t>(i));
        // The item may already have been released, or pressed by another finger, so it is released
        // only if this finger still holds it.
        if (ClickableItem* it = item.get(); it != nullptr && it->touchId() == id) it->Release(false);
    }
    // Comes after the loop above, so that vanished touches are released even in a frame with no
    // touches.
    if (touches.empty() || (m_sources.empty() && m_tracked.empty())) return;
    // Items moved since the last physics step (menus slide in, labels follow their cars) are hit
    // where they are now, not where the last step left them.
    Physics::SyncTransforms();

    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Began) {
            // A finger id used again starts afresh.
            if (Tracked* old = Find(t.fingerId)) {
                Ref<ClickableItem> previous = old->item;
                std::erase_if(m_tracked, [&](const Tracked& x) { return x.fingerId == t.fingerId; });
                if (ClickableItem* it = previous.get(); it != nullptr && it->touchId() == t.fingerId) it->Release(false);
            }
            ClickableItem* item = HitTest(t.position);
            // An item held by one finger ignores a second. That second touch is not tracked, so it
            // cannot press the item later without beginning again.
            if (item == nullptr || item->isPressed()) continue;
            m_tracked.push_back(Tracked{t.fingerId, Ref<ClickableItem>(item), false});
            item->Press(t.fingerId, t.position);
            continue;
        }
        Tracked* tracked = Find(t.fingerId);
        if (tracked == nullptr) continue;
        Ref<ClickableItem> ref = tracked->item;
        ClickableItem* item = ref.get();
        // The item was destroyed while tracked; the rest of this touch does nothing.
        if (item == nullptr) {
            std::erase_if(m_tracked, [&](const Tracked& x) { return x.fingerId == t.fingerId; });
            continue;
        }
        // False after a drag off the item, or when the item was disabled while held.
        const bool holds = item->touchId() == t.fingerId;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            std::erase_if(m_tracked, [&](const Tracked& x) { return x.fingerId == t.fingerId; });
            if (!holds) continue;
            item->m_touchPosition = t.position;
            // A cancelled touch never counts as over the item, so it releases without a click. The
            // test runs before Release, whose listeners may move or destroy the item.
            const bool over = t.phase == TouchPhase::Ended && HitTest(t.position) == item;
            item->Release(over);
            continue;
        }
        // Moved or stationary: the item may have slid away under the finger, or the finger off it.
        if (holds) {
            item->m_touchPosition = t.position;
            if (item->keepPressWhenDraggedOff || HitTest(t.position) == item) continue;
            // Only a drag off sets this flag, and pressing again requires it. An item released by
            // being disabled therefore stays released under the same finger, even if it is enabled
            // again.
            tracked->draggedOff = true;
            item->Release(false);
        } else if (tracked->draggedOff && !item->isPressed() && HitTest(t.position) == item) {
            tracked->draggedOff = false;
            item->Press(t.fingerId, t.position);
        }
    }
}

}  // namespace platform
