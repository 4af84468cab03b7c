#pragma once
// Where an engine object stands in its life, and the rules that move it on. Every object holds
// one; World is the only thing that moves it (the transitions are private to World), and every
// transition answers whether the callback that goes with it is due, so a callback runs once.
//
//   object      alive -> destroy pending (asked for; goes at the end of the frame, or at once
//               inside a teardown) -> destroyed (every handle to it reads as empty)
//   component   made -> awoken (Awake, once, the first time its object is active, unless it is
//               already on its way out) -> enabled (OnEnable) <-> disabled (OnDisable) -> destroy
//               noticed (OnDestroy once, and only for an awoken component)
//   behaviour   Start queued when first enabled -> started (Start once, before its first
//               Update, if it is still enabled then)
//   game object active in the hierarchy (its own switch, every ancestor's, and a loaded scene
//               that is not being built) -> tearing down (its subtree's destroy callbacks run)
//
// WorldKey opens the handful of detach and listing operations the world needs on objects,
// components, transforms and scenes, in place of friendship with each class.

#include <cstdint>

namespace platform {

class World;

class WorldKey {
    friend class World;
    WorldKey() = default;
};

class Lifecycle {
public:
    bool destroyed() const { return Has(kDestroyed); }
    bool destroyPending() const { return Has(kDestroyPending); }
    bool awoken() const { return Has(kAwoken); }
    // OnEnable delivered and OnDisable not yet.
    bool enabledNotified() const { return Has(kEnabled); }
    // OnDestroy begun (or skipped: never awoken).
    bool destroyNoticed() const { return Has(kDestroyNoticed); }
    bool started() const { return Has(kStarted); }
    bool activeInHierarchy() const { return Has(kActiveInHierarchy); }
    bool tearingDown() const { return Has(kTearingDown); }

private:
    friend class World;
    friend class Object;      // marks itself destroyed (owners of assets)
    friend class GameObject;  // a replaced transform carries its component's state over

    enum Flag : std::uint16_t {
        kDestroyed = 1 << 0,
        kDestroyPending = 1 << 1,
        kAwoken = 1 << 2,
        kEnabled = 1 << 3,
        kDestroyNoticed = 1 << 4,
        kStarted = 1 << 5,
        kStartQueued = 1 << 6,
        kActiveInHierarchy = 1 << 7,
        kTearingDown = 1 << 8,
    };
    bool Has(Flag f) const { return (m_flags & f) != 0; }
    // Sets or clears `f`; false when it already was so.
    bool Set(Flag f) {
        if (Has(f)) return false;
        m_flags = static_cast<std::uint16_t>(m_flags | f);
        return true;
    }
    bool Clear(Flag f) {
        if (!Has(f)) return false;
        m_flags = static_cast<std::uint16_t>(m_flags & ~f);
        return true;
    }

    // Object. A destroy asked for twice goes once.
    bool RequestDestroy() { return Set(kDestroyPending); }
    bool MarkDestroyed() { return Set(kDestroyed); }

    // Component.
    bool BeginAwake() { return !destroyPending() && Set(kAwoken); }
    bool BeginEnable() { return Set(kEnabled); }
    bool BeginDisable() { return Clear(kEnabled); }
    bool BeginDestroyNotice() { return Set(kDestroyNoticed); }
    void AdoptCallbackState(const Lifecycle& from) {
        const std::uint16_t carried = kAwoken | kEnabled;
        m_flags = static_cast<std::uint16_t>((m_flags & ~carried) | (from.m_flags & carried));
    }

    // Behaviour. Queued once; due when taken off the queue only if never started and enabled.
    bool QueueStart() { return !started() && Set(kStartQueued); }
    bool BeginStart() {
        Clear(kStartQueued);
        return enabledNotified() && Set(kStarted);
    }

    // Game object. False when the state did not change.
    bool SettleActive(bool active) { return active ? Set(kActiveInHierarchy) : Clear(kActiveInHierarchy); }
    void BeginTeardown() {
        Set(kTearingDown);
        Set(kDestroyPending);
    }

    std::uint16_t m_flags = 0;
};

}  // namespace platform
