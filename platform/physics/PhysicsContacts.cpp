/*
 * Turns Bullet's contact points into enter, stay and exit callbacks for pairs of colliders. Update
 * drives each step: Gather collects the touching pairs, then Run delivers enter or stay for those
 * and exit for the pairs that stopped touching. EndPairsOf closes a collider's pairs at once and
 * may be called from inside a callback, so each running delivery is reachable through its pair and
 * can be finished or stopped. Ended pairs stay in the map until no delivery is active, because
 * touches and deliveries hold pointers to them.
 */
#include "platform/physics/PhysicsContacts.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/runtime/GameObject.h"

namespace platform {

using physics_detail::FromBt;

namespace {

// A solid pair counts as touching within this distance (Bullet keeps points slightly apart).
constexpr float kContactSlop = 0.01f;

// Gives two handles a fixed order, so that a pair has one key whichever body Bullet lists first.
bool Before(ObjectHandle x, ObjectHandle y) { return x.slot != y.slot ? x.slot < y.slot : x.generation < y.generation; }

// Destroying an ancestor takes the collider with it, so the whole parent chain is checked as well
// as the component.
bool BeingDestroyed(const Component* c) {
    if (c->IsDestroyPending() || c->IsDestroyed()) return true;
    for (const Transform* t = c->transform(); t != nullptr; t = t->parent())
        if (t->gameObject()->IsDestroyPending()) return true;
    return false;
}

// Registry types rather than dynamic_cast: this runs for every touching pair every step.
bool IsBehaviour(const Component* c) { return c->GetType().IsA(Behaviour::StaticType()); }

// Receivers are collected as handles before any callback runs, so one destroyed by an earlier
// callback reads as null in Run instead of dangling.
void AddBehaviours(const GameObject* go, std::vector<Ref<Behaviour>>& out) {
    if (go == nullptr || !go->activeInHierarchy()) return;
    for (auto& c : go->components())
        if (IsBehaviour(c.get()) && !c->IsDestroyed()) out.emplace_back(static_cast<Behaviour*>(c.get()));
}

std::uint8_t SideBit(int side) { return static_cast<std::uint8_t>(1u << side); }

}  // namespace

// Scrambling the first handle before mixing in the second keeps similar slots from cancelling out,
// and the last shift folds high bits into the low ones.
std::size_t ContactTracker::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = (static_cast<std::uint64_t>(k.a.slot) << 32) ^ k.a.generation;
    h = h * 0x9E3779B97F4A7C15ull ^ ((static_cast<std::uint64_t>(k.b.slot) << 32) ^ k.b.generation);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

// Ended pairs can linger in the map until ForgetEnded, so they are left out of the count.
std::size_t ContactTracker::pairCount() const {
    return static_cast<std::size_t>(std::count_if(m_pairs.begin(), m_pairs.end(), [](const auto& kv) { return kv.second.state != State::Ended; }));
}

// For the collider that is leaving, the answer is the body handed to EndPairsOf, so the exit
// report does not depend on the world's current record for it.
Rigidbody* ContactTracker::HomeOf(const Collider* c, const Delivery& d) const {
    if (c == d.leaving) return d.leavingHome.get();
    return PhysicsWorld::Impl::S(const_cast<Collider*>(c)).home;
}

Collision ContactTracker::MakeCollision(Collider* self, Collider* other, const Touch* touch, bool selfIsA, const Delivery& d) const {
    Collision col;
    col.m_collider = other;
    Rigidbody* otherBody = HomeOf(other, d);
    Rigidbody* selfBody = HomeOf(self, d);
    col.m_rigidbody = otherBody;
    // A collider without a body counts as standing still. A body with step-start velocity (0,-4,0)
    // hitting static ground sees (0,-4,0), and the ground's side sees (0,4,0).
    const Vector3 vSelf = selfBody != nullptr ? PhysicsWorld::Impl::S(selfBody).stepStartVelocity : Vector3::zero();
    const Vector3 vOther = otherBody != nullptr ? PhysicsWorld::Impl::S(otherBody).stepStartVelocity : Vector3::zero();
    col.m_relativeVelocity = vSelf - vOther;
    // Exit deliveries have no touch, so their collision carries no contact points.
    if (touch != nullptr) {
        Vector3 total;
        col.m_contacts.reserve(static_cast<std::size_t>(touch->count));
        for (int i = 0; i < touch->count; ++i) {
            const Contact& rc = touch->contacts[i];
            ContactPoint cp;
            cp.point = FromBt(rc.point);
            // Stored normals point towards side a, so side b gets them reversed. Two points with
            // normal (0,1,0) and impulses 3 and 2 total (0,5,0) for a and (0,-5,0) for b.
            cp.normal = FromBt(selfIsA ? rc.normal : -rc.normal);
            cp.separation = rc.separation;
            cp.thisColliderRef = self;
            cp.otherColliderRef = other;
            total += cp.normal * rc.impulse;
            col.m_contacts.push_back(cp);
        }
        col.m_impulse = total;
    }
    return col;
}

// Works through side a, then side b, as a resumable loop whose whole position lives in the
// Delivery. That lets EndPairsOf call Run on the same Delivery from within a callback: the inner
// call finishes the remaining receivers, and the outer loop then sees stopped and leaves.
void ContactTracker::Run(Delivery& d) {
    Pair& p = *d.pair;
    while (!d.stopped) {
        if (d.side < 0 || d.next >= d.receivers[d.side].size()) {
            int s = d.side + 1;
            while (s < 2 && (d.sides & SideBit(s)) == 0) ++s;
            if (s >= 2) break;
            d.side = s;
            d.next = 0;
            d.receivers[s].clear();
            // Marked before any callback of this side runs, so an exit arising inside one still
            // reaches this side.
            if (d.phase == Phase::Enter) p.heard |= SideBit(s);
            Collider* self = (s == 0 ? p.a : p.b).get();
            Collider* other = (s == 0 ? p.b : p.a).get();
            // The receiver list is empty at this point, so the next pass moves on to the other
            // side.
            if (self == nullptr || other == nullptr) continue;
            GameObject* go = self->gameObject();
            Rigidbody* home = HomeOf(self, d);
            // Null when the body sits on the collider's own object, which would otherwise get
            // every callback twice.
            GameObject* bodyObject = home != nullptr && home->gameObject() != go ? home->gameObject() : nullptr;
            AddBehaviours(go, d.receivers[s]);
            AddBehaviours(bodyObject, d.receivers[s]);
            if (!p.trigger && !d.receivers[s].empty()) d.collisions[s] = MakeCollision(self, other, d.touch, s == 0, d);
            continue;
        }
        const int side = d.side;
        // The position advances before the call, so a nested Run carries on with the next receiver
        // and does not repeat this one.
        const Ref<Behaviour> receiver = d.receivers[side][d.next++];
        Behaviour* beh = receiver.get();
        Collider* other = (side == 0 ? p.b : p.a).get();
        // An earlier callback may have destroyed the receiver or either collider.
        if (beh == nullptr || other == nullptr || (side == 0 ? p.a : p.b).get() == nullptr) continue;
        const Phase phase = d.phase;
        const bool trigger = p.trigger;
        const Collision& collision = d.collisions[side];
        m_core.world.Guard(beh, "Exception in a contact callback", [&] {
            if (trigger) {
                if (phase == Phase::Enter) beh->OnTriggerEnter(other);
                else if (phase == Phase::Stay) beh->OnTriggerStay(other);
                else beh->OnTriggerExit(other);
            } else {
                if (phase == Phase::Enter) beh->OnCollisionEnter(collision);
                else if (phase == Phase::Stay) beh->OnCollisionStay(collision);
                else beh->OnCollisionExit(collision);
            }
        });
    }
}

// Builds this step's list of touches, one per pair. Points of one pair can be spread over several
// manifolds, and a single manifold can hold points of several pairs when compound bodies meet, so
// every point is matched to its pair by key.
void ContactTracker::Gather(int step) {
    m_touches.clear();
    btCollisionDispatcher& dispatcher = m_core.dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        int last = -1;
        Key lastKey{};
        for (int i = 0; i < points; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            Collider* c0 = ColliderOf(o0, pt.m_partId0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_partId1, pt.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
            const bool trigger = c0->isTrigger() || c1->isTrigger();
            // A gap of 0.005 counts as touching for a solid pair but not for a trigger, which
            // needs a gap of zero or less.
            if (pt.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
            const bool swapped = Before(c1->handle(), c0->handle());
            const Key key = swapped ? Key{c1->handle(), c0->handle()} : Key{c0->handle(), c1->handle()};
            int index = last;
            // Neighbouring points usually belong to the same pair, so the map lookup is skipped
            // while the key stays the same.
            if (index < 0 || !(key == lastKey)) {
                auto [it, added] = m_pairs.try_emplace(key);
                Pair& pair = it->second;
                if (added) {
                    pair.a = swapped ? c1 : c0;
                    pair.b = swapped ? c0 : c1;
                    // The sequence number records the order of first contact, which later sorting
                    // uses in place of the map's own order.
                    pair.seq = m_nextSeq++;
                }
                // The first point of a pair in this step opens its touch. The stored index is good
                // for this step only, since m_touches is cleared each time.
                if (pair.lastStep != step) {
                    pair.lastStep = step;
                    pair.trigger = trigger;
                    pair.touch = static_cast<int>(m_touches.size());
                    Touch t;
                    t.pair = &pair;
                    m_touches.push_back(t);
                }
                index = pair.touch;
                last = index;
                lastKey = key;
            }
            Touch& t = m_touches[static_cast<std::size_t>(index)];
            // Trigger pairs need no contact data, and points beyond the per-pair limit are
            // dropped, though the pair still counts as touching.
            if (!trigger && t.count < kMaxContactsPerPair) {
                Contact& rc = t.contacts[t.count++];
                rc.point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
                // Bullet's normal points from body 1 to body 0.
                rc.normal = swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
                rc.separation = pt.getDistance();
                rc.impulse = pt.getAppliedImpulse();
            }
        }
    }
}

void ContactTracker::ForgetEnded() {
    if (!m_forget || m_delivering > 0) return;  // a callback up the stack may still hold a pair
    std::erase_if(m_pairs, [](const auto& kv) { return kv.second.state == State::Ended; });
    m_forget = false;
}

// Runs one step of callbacks. A pair first touched in step 5 and last touched in step 7 gets enter
// at 5, stay at 6 and 7, and exit at 8.
void ContactTracker::Update(int step) {
    ForgetEnded();
    Gather(step);
    std::vector<Pair*> ending;
    for (auto& [key, pair] : m_pairs) {
        if (pair.lastStep == step || pair.state == State::Ended) continue;
        // A pair for which no side was ever reached by an enter ends silently, so no exit comes
        // without an enter.
        if (pair.heard != 0) {
            pair.state = State::Ending;
            ending.push_back(&pair);
        } else {
            pair.state = State::Ended;
            m_forget = true;
        }
    }
    std::sort(ending.begin(), ending.end(), [](const Pair* x, const Pair* y) { return x->seq < y->seq; });

    ++m_delivering;
    for (std::size_t i = 0; i < m_touches.size(); ++i) {
        Pair& pair = *m_touches[i].pair;
        // A callback for an earlier touch in this loop may already have closed this pair.
        if (pair.state == State::Ended || pair.closing) continue;
        Delivery d{&pair, pair.heard != 0 ? Phase::Stay : Phase::Enter, &m_touches[i]};
        pair.delivery = &d;
        Run(d);
        pair.delivery = nullptr;
        // Only a new pair moves on; one ended by its own callbacks must stay ended.
        if (pair.state == State::New) pair.state = State::Touching;
    }
    for (Pair* pair : ending) {
        // EndPairsOf may have delivered this exit already during the callbacks above.
        if (pair->state != State::Ending || pair->closing) continue;
        // Set before the exit callbacks, so that removing a collider inside one cannot send a
        // second exit.
        pair->closing = true;
        pair->state = State::Ended;
        m_forget = true;
        Delivery d{pair, Phase::Exit};
        d.sides = pair->heard;
        pair->delivery = &d;
        Run(d);
        pair->delivery = nullptr;
    }
    --m_delivering;
    ForgetEnded();
}

// Closes every open pair of one collider straight away, in order of first contact. With deliver
// false the pairs end without callbacks. A collider being destroyed gets no exit on its own side,
// while the other side still hears of it.
void ContactTracker::EndPairsOf(Collider* c, Rigidbody* home, bool deliver) {
    const ObjectHandle h = c->handle();
    std::vector<Pair*> list;
    for (auto& [key, pair] : m_pairs)
        if ((key.a == h || key.b == h) && pair.state != State::Ended && !pair.closing) list.push_back(&pair);
    if (list.empty()) return;
    // Works on a sorted copy of pointers, because callbacks may change pair states while the loop
    // runs.
    std::sort(list.begin(), list.end(), [](const Pair* x, const Pair* y) { return x->seq < y->seq; });
    const bool dying = deliver && BeingDestroyed(c);
    const Ref<Rigidbody> homeRef(home);

    ++m_delivering;
    for (Pair* pair : list) {
        if (pair->state == State::Ended || pair->closing) continue;  // ended by a callback of this loop
        pair->closing = true;
        const std::uint8_t own = pair->a.handle() == h ? SideBit(0) : SideBit(1);
        const std::uint8_t quiet = dying ? own : 0;
        if (Delivery* running = pair->delivery) {
            running->leaving = c;
            running->leavingHome = homeRef;
            // An enter in progress is completed first, so receivers still waiting hear the enter
            // before the exit. An interrupted stay is simply cut short.
            if (deliver && running->phase == Phase::Enter) {
                running->sides &= static_cast<std::uint8_t>(~quiet);
                Run(*running);
            }
            running->stopped = true;
        }
        pair->state = State::Ended;
        m_forget = true;
        if (deliver && pair->heard != 0) {
            Delivery d{pair, Phase::Exit};
            // Only sides reached by an enter are told. If both were (bits 1 and 2, so 3) and side
            // a is dying, the mask leaves 2, which is side b alone.
            d.sides = pair->heard & static_cast<std::uint8_t>(~quiet);
            d.leaving = c;
            d.leavingHome = homeRef;
            Run(d);
        }
    }
    --m_delivering;
    // Has no effect when called from inside a callback, as the outer delivery still counts; the
    // outermost call then does the erasing.
    ForgetEnded();
}

}  // namespace platform
