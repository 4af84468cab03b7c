/*
 * Advances the root tweens of one world: each frame hook runs a pass over the list for its update
 * type, and the group operations walk the same lists. The lists own the tweens. A tween handed
 * over or moved leaves a null slot, and a killed one stays in place, until Compact erases both
 * after the outermost pass. Because slots never shift during a pass, callbacks may add, release or
 * kill tweens while it runs.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/Time.h"

namespace platform::tween {

// The hooks capture `this`, so the system has to stay alive for as long as the world can run them.
TweenSystem::TweenSystem(World& world) {
    world.AddHook(FramePhase::Tweens, [this] { Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); });
    // First thing after LateUpdate, ahead of any renderer.
    world.AddHook(
        FramePhase::Render, [this] { Update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime()); },
        std::numeric_limits<int>::min());
    // Inside a fixed step deltaTime is the step; tweens that ignore the time scale take the real
    // time the step stands for.
    world.AddHook(FramePhase::FixedStep, [this] { Update(UpdateType::Fixed, Time::deltaTime(), Time::fixedUnscaledDeltaTime()); });
}

TweenSystem::~TweenSystem() {
    // Tweens go quietly with their world: no callbacks, no setters.
    for (auto& list : m_roots) list.clear();
}

TweenSystem& TweenSystem::Current() { return World::Current().System<TweenSystem>(); }

TweenCore* TweenSystem::Adopt(std::unique_ptr<TweenCore> tween) {
    if (!tween) return nullptr;
    TweenCore* t = tween.get();
    t->m_cold->system = this;
    t->m_cold->parent = nullptr;
    // The list is picked by the update type the tween already carries, so that must be right
    // before adoption. The push may reallocate the list, but the tween itself stays put and `t`
    // remains valid.
    m_roots[static_cast<int>(t->m_cold->updateType)].push_back(std::move(tween));
    return t;
}

std::unique_ptr<TweenCore> TweenSystem::Release(TweenCore* tween) {
    // A nested tween belongs to its sequence and a killed one is only waiting for Compact, so
    // neither can be handed out.
    if (tween == nullptr || tween->m_cold->system != this || tween->m_cold->parent != nullptr || tween->m_killed) return nullptr;
    auto& list = m_roots[static_cast<int>(tween->m_cold->updateType)];
    // Tweens are usually handed over right after they were made: look from the back.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].get() == tween) {
            // The slot is left null rather than erased, since erasing would shift later tweens
            // under the index of a running pass and make it skip one.
            std::unique_ptr<TweenCore> out = std::move(list[i]);
            m_dirty = true;
            return out;
        }
    }
    return nullptr;
}

std::unique_ptr<TweenCore> TweenSystem::ReleaseFromOwner(TweenCore* tween) {
    if (tween == nullptr || tween->m_cold->system == nullptr) return nullptr;
    return tween->m_cold->system->Release(tween);
}

// `from` must name the list that holds the tween now; if it isn't there, nothing happens. A tween
// moved from Normal to Late during the Normal pass is already in the Late list when that pass runs
// later in the frame.
void TweenSystem::Move(TweenCore* tween, UpdateType from, UpdateType to) {
    auto& src = m_roots[static_cast<int>(from)];
    for (std::size_t i = src.size(); i-- > 0;) {
        if (src[i].get() == tween) {
            m_roots[static_cast<int>(to)].push_back(std::move(src[i]));
            m_dirty = true;
            return;
        }
    }
}

void TweenSystem::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
    auto& list = m_roots[static_cast<int>(type)];
    // A counter rather than a flag, because a callback may start another pass. The inner pass
    // takes it from 2 back to 1 and leaves Compact to the outer one, whose index would otherwise
    // point at the wrong slot.
    ++m_updating;
    // Tweens made by callbacks during the pass wait for the next one.
    const std::size_t n = list.size();
    // Goes by index because a callback that adds a tween can reallocate the list and invalidate
    // iterators. `n` stays within bounds since no slot is erased before the pass ends.
    for (std::size_t i = 0; i < n; ++i) {
        TweenCore* t = list[i].get();
        if (t == nullptr || t->m_killed || !t->m_playing) continue;
        try {
            const float dt = t->m_ignoreTimeScale ? unscaledDelta : scaledDelta;
            // Advance receives the whole `dt` again, so TryQuickStep must leave the tween's time
            // untouched when it returns false.
            if (!t->TryQuickStep(dt)) t->Advance(dt);
        } catch (...) {
            // A getter or setter that throws (a reference gone missing) ends its tween.
            t->ReportException("tween");
            // Catching inside the loop lets the remaining tweens run and the counter come back
            // down; an exception leaving the pass would keep it above zero, and Compact would
            // never run again.
            t->MarkKilledQuietly();
        }
    }
    --m_updating;
    if (m_updating == 0 && m_dirty) Compact();
}

void TweenSystem::Compact() {
    // Cleared before erasing, so a mark made while tweens are being destroyed survives until the
    // next pass. All the lists are swept, as a callback in one pass can leave gaps in another.
    m_dirty = false;
    for (auto& list : m_roots)
        std::erase_if(list, [](const std::unique_ptr<TweenCore>& t) { return t == nullptr || t->m_killed; });
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    return KillTarget(target->handle(), complete);
}

// Compares handles, so it needs no living object. Only roots are examined: a tween inside a
// sequence isn't reached through its own target, only through the sequence's.
int TweenSystem::KillTarget(ObjectHandle target, bool complete) {
    return ForEachRoot([&](const TweenCore& t) { return t.hasTarget() && t.target() == target; },
                       [&](TweenCore& t) { t.Kill(complete); });
}

int TweenSystem::KillId(const TweenId& id, bool complete) {
    // Two empty ids compare equal, so without this check an empty id would kill every root tween
    // that has none set.
    if (id.empty()) return 0;
    return ForEachRoot([&](const TweenCore& t) { return t.id() == id; }, [&](TweenCore& t) { t.Kill(complete); });
}

int TweenSystem::KillName(std::string_view name, bool complete) {
    if (name.empty()) return 0;
    return ForEachRoot([&](const TweenCore& t) { return t.name() == name; }, [&](TweenCore& t) { t.Kill(complete); });
}

// The walk rereads the list size, so a tween that a kill callback adds to the current or a later
// list is killed and counted too.
int TweenSystem::KillAll(bool complete) {
    return ForEachRoot([](const TweenCore&) { return true; }, [&](TweenCore& t) { t.Kill(complete); });
}

int TweenSystem::CompleteTarget(const Object* target) {
    if (target == nullptr) return 0;
    const ObjectHandle h = target->handle();
    return ForEachRoot([&](const TweenCore& t) { return t.hasTarget() && t.target() == h; },
                       [](TweenCore& t) { t.Complete(); });
}

int TweenSystem::CompleteId(const TweenId& id) {
    if (id.empty()) return 0;
    return ForEachRoot([&](const TweenCore& t) { return t.id() == id; }, [](TweenCore& t) { t.Complete(); });
}

// The count covers every live match, including tweens that were already paused or have ended and
// been kept.
int TweenSystem::PauseTarget(const Object* target) {
    if (target == nullptr) return 0;
    const ObjectHandle h = target->handle();
    return ForEachRoot([&](const TweenCore& t) { return t.hasTarget() && t.target() == h; },
                       [](TweenCore& t) { t.Pause(); });
}

int TweenSystem::PlayTarget(const Object* target) {
    if (target == nullptr) return 0;
    const ObjectHandle h = target->handle();
    return ForEachRoot([&](const TweenCore& t) { return t.hasTarget() && t.target() == h; },
                       [](TweenCore& t) { t.Play(); });
}

// Stricter than the group operations: a tween that has ended but is kept with auto-kill off
// doesn't count, while a paused one does.
bool TweenSystem::IsTweening(const Object* target) const {
    if (target == nullptr) return false;
    const ObjectHandle h = target->handle();
    for (const auto& list : m_roots)
        for (const auto& t : list)
            if (t && !t->m_killed && !t->m_complete && t->hasTarget() && t->target() == h) return true;
    return false;
}

bool TweenSystem::IsTweening(const TweenId& id) const {
    if (id.empty()) return false;
    for (const auto& list : m_roots)
        for (const auto& t : list)
            if (t && !t->m_killed && !t->m_complete && t->id() == id) return true;
    return false;
}

// Paused and kept tweens count, a sequence counts as one, and killed tweens still awaiting Compact
// are left out.
std::size_t TweenSystem::ActiveCount() const {
    std::size_t n = 0;
    for (const auto& list : m_roots)
        for (const auto& t : list)
            if (t && !t->m_killed) ++n;
    return n;
}

}  // namespace platform::tween
