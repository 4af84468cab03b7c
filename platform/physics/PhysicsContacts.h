#pragma once
// Contact tracking: which pairs of colliders touch (solid) or overlap (triggers), and the
// enter, stay and exit callbacks. Internal to the physics library.
//
// Ordering, every step (after the write-back of body poses):
// 1. Gather: this step's touching pairs from Bullet's manifolds, in manifold order; a pair seen
//    for the first time is new.
// 2. Pairs of earlier steps that no longer touch are marked ending (nothing is sent yet).
// 3. Enter (new pairs) or stay (the others), pair by pair in gather order; in each pair to the
//    side of the collider whose handle sorts first, then to the other. A side is the
//    behaviours of the collider's object, then those of its rigid body's object.
// 4. Exit for the ending pairs, in the order the pairs first touched.
// 5. Pairs that ended are forgotten.
//
// A collider that leaves (disabled, deactivated, destroyed) ends its pairs at once, from
// inside whatever callback made it leave, while it still exists:
// - a pair whose enter is being delivered first finishes that enter (the sides and behaviours
//   still waiting hear it), so that both sides have entered;
// - every side that heard the enter then hears the exit, once; a pair that never entered
//   ends silently; the side of a collider whose object is being destroyed hears nothing more;
// - a pair ended this way is skipped by the steps above that have not reached it yet.
// Callbacks may disable, destroy or move anything: everything is held by handle and looked
// at again before each call; records stay in place until the last callback of the step.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {

class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld::Impl& core) : m_core(core) {}

    // Steps 1 to 5 above, for the step just taken.
    void Update(int step);
    // The collider is out of the world already; `home` is the body it belonged to, whose
    // object hears the exits too. deliver false: forget its pairs without callbacks.
    void EndPairsOf(Collider* c, Rigidbody* home, bool deliver);

    // Pairs touching after the last step (and not ended since).
    std::size_t pairCount() const;
    // True while callbacks run: no physics step may start from inside one.
    bool delivering() const { return m_delivering > 0; }

private:
    static constexpr int kMaxContactsPerPair = 4;  // a manifold's worth
    enum class Phase : std::uint8_t { Enter, Stay, Exit };
    enum class State : std::uint8_t { New, Touching, Ending, Ended };

    struct Key {
        ObjectHandle a, b;  // a's slot sorts first
        bool operator==(const Key& o) const { return a == o.a && b == o.b; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Contact {
        btVector3 point, normal;  // normal from b towards a
        float separation;
        float impulse;
    };
    struct Touch;
    struct Delivery;
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
        State state = State::New;
        bool closing = false;        // its end is being delivered
        std::uint8_t heard = 0;      // sides that heard the enter: 1 for a, 2 for b
        int lastStep = -1;
        int touch = -1;              // this step's entry in m_touches
        std::uint64_t seq = 0;       // when it first touched
        Delivery* delivery = nullptr;  // the delivery running for it now
    };
    struct Touch {
        Pair* pair;
        int count = 0;
        Contact contacts[kMaxContactsPerPair];
    };
    // One pair's callbacks of one phase, resumable: a pair that ends during its enter finishes
    // the enter from where it stopped.
    struct Delivery {
        Delivery(Pair* p, Phase ph, const Touch* t = nullptr) : pair(p), phase(ph), touch(t) {}
        Pair* pair;
        Phase phase;
        const Touch* touch;
        std::uint8_t sides = 3;      // which sides to call
        int side = -1;               // the side being called, -1 before the first
        std::size_t next = 0;        // its next receiver
        bool stopped = false;
        const Collider* leaving = nullptr;  // already out of the world: its body comes from here
        Ref<Rigidbody> leavingHome;
        std::vector<Ref<Behaviour>> receivers[2];
        Collision collisions[2];
    };

    void Gather(int step);
    void Run(Delivery& d);
    void ForgetEnded();
    Rigidbody* HomeOf(const Collider* c, const Delivery& d) const;
    Collision MakeCollision(Collider* self, Collider* other, const Touch* touch, bool selfIsA, const Delivery& d) const;

    PhysicsWorld::Impl& m_core;
    std::unordered_map<Key, Pair, KeyHash> m_pairs;
    std::vector<Touch> m_touches;
    std::uint64_t m_nextSeq = 0;
    int m_delivering = 0;
    bool m_forget = false;  // pairs ended while callbacks ran: forgotten after them
};

}  // namespace platform
