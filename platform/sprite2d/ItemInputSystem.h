#pragma once
// Touches and the mouse reaching the toolkit's clickable items, once a frame where the frame
// turns input into pointer events (right after the pending Starts, just after the interface's
// event system, before FixedUpdate and Update). Each touch that begins is cast as a ray by the toolkit's cameras
// (the one drawn last first); the nearest collider the ray hits takes the touch, and if that
// collider's object carries an enabled clickable item, the item is pressed. A collider without
// an item blocks the touch from whatever lies behind it. The touch is followed until it lifts
// (see ClickableItem for the events).
//
// The desktop mouse arrives as touch 0 (the input service's stand-in), so one path serves both.

#include <vector>

#include "platform/base/Vector2.h"
#include "platform/physics/Ray.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace platform {

class ClickableItem;
class Collider;

// What casts rays for the items: the toolkit camera, or a stand-in in tests.
class ItemRaySource {
public:
    virtual ~ItemRaySource() = default;
    // The ray through a screen point (pixels from the lower-left corner), how far it reaches and
    // the layers it hits; false when the point is outside what this source covers.
    virtual bool ScreenRay(const Vector2& screenPoint, Ray& ray, float& maxDistance, int& layerMask) const = 0;
    // Sources of a higher order are asked first (the camera drawn on top).
    virtual float RayOrder() const = 0;
};

class ItemInputSystem : public WorldSystem {
public:
    explicit ItemInputSystem(World& world);
    ~ItemInputSystem() override;
    static ItemInputSystem& Current() { return World::Current().System<ItemInputSystem>(); }
    static ItemInputSystem* CurrentOrNull();

    void AddSource(ItemRaySource* source);
    void RemoveSource(ItemRaySource* source);

    // The item a touch at `screenPoint` would press now (nullptr when none, or blocked).
    ClickableItem* HitTest(const Vector2& screenPoint) const;
    // The collider that takes a touch at `screenPoint` (item or not); nullptr when the ray hits nothing.
    Collider* HitCollider(const Vector2& screenPoint) const;

    // The ray the first camera that covers `screenPoint` casts through it (dragging a handle
    // follows it onto the handle's plane); false when no camera covers the point.
    bool ScreenRay(const Vector2& screenPoint, Ray& ray) const;

    // Handles this frame's touches (the frame hook calls it).
    void Dispatch();

private:
    struct Tracked {
        int fingerId = 0;
        Ref<ClickableItem> item;
        bool draggedOff = false;
    };
    Tracked* Find(int fingerId);
    std::vector<ItemRaySource*> Ordered() const;
    World& m_world;
    World::HookId m_hook = 0;
    std::vector<ItemRaySource*> m_sources;
    std::vector<Tracked> m_tracked;
};

}  // namespace platform
