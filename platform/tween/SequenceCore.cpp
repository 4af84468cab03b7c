/*
 * Places tweens and callbacks at times on one timeline and turns the sequence's position into a
 * local position for each tween. Adding an item can push the end out, and the end doubles as the
 * sequence's duration. When the base class calls Render, that works out loop direction and ease
 * and passes a position to GotoPosition. There the new position is compared with m_pos, the last
 * one shown, to find the callbacks crossed and the direction in which to walk the items.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace platform::tween {

SequenceCore::SequenceCore() {
    // The items carry their own eases; the sequence's clock runs straight unless told.
    ease(EaseSpec(Ease::Linear));
}

SequenceCore::~SequenceCore() = default;

// An endless tween counts as one loop. A delay of 0.5 with three loops of 2 seconds gives 6.5.
double SequenceCore::LengthOf(const TweenCore& t) {
    const int loops = t.loops() < 0 ? 1 : t.loops();
    return static_cast<double>(t.delay()) + static_cast<double>(t.duration()) * loops;
}

void SequenceCore::Extend(double end) {
    if (end > m_end) m_end = end;
    duration(static_cast<float>(m_end));
}

bool SequenceCore::Place(double atTime, std::unique_ptr<TweenCore> tween) {
    if (!tween || tween.get() == this || tween->isKilled() || tween->isNested()) return false;
    if (atTime < 0.0) atTime = 0.0;
    // An endless tween would hold the sequence for ever: inside one it plays once.
    if (tween->loops() < 0) tween->SetLoops(1, tween->loopType());
    tween->m_cold->parent = this;
    Extend(atTime + LengthOf(*tween));
    Item item;
    item.time = atTime;
    item.tween = std::move(tween);
    m_items.push_back(std::move(item));
    return true;
}

bool SequenceCore::Append(std::unique_ptr<TweenCore> tween) {
    // Read before Place moves m_end. Appending 2 s and then 3 s starts the second at 2 and ends at
    // 5; a Join after that also starts at 2.
    const double start = m_end;
    if (!Place(start, std::move(tween))) return false;
    m_lastAppendStart = start;
    return true;
}

bool SequenceCore::Join(std::unique_ptr<TweenCore> tween) { return Place(m_lastAppendStart, std::move(tween)); }

bool SequenceCore::Insert(double atTime, std::unique_ptr<TweenCore> tween) { return Place(atTime, std::move(tween)); }

void SequenceCore::AppendInterval(double seconds) {
    if (seconds > 0.0) Extend(m_end + seconds);
}

void SequenceCore::PrependInterval(double seconds) {
    if (seconds <= 0.0) return;
    for (auto& item : m_items) item.time += seconds;
    m_lastAppendStart += seconds;
    Extend(m_end + seconds);
}

void SequenceCore::AppendCallback(Callback cb) { InsertCallback(m_end, std::move(cb)); }

void SequenceCore::InsertCallback(double atTime, Callback cb) {
    if (!cb) return;
    if (atTime < 0.0) atTime = 0.0;
    Item item;
    item.time = atTime;
    item.callback = std::move(cb);
    m_items.push_back(std::move(item));
    Extend(atTime);
}

void SequenceCore::OnKilled() {
    // Kill ignores nested tweens, so the items are marked directly; their own onKill callbacks
    // stay silent.
    for (auto& item : m_items)
        if (item.tween) item.tween->MarkKilledQuietly();
}

void SequenceCore::OnRestarted() {
    m_pos = -1.0;
    m_lastLoop = 0;
}

void SequenceCore::Render(double local, long long loopIndex) {
    // A callback of an item may move or kill the sequence; what this visit read is stale then.
    const std::uint32_t move = m_cold->moves;
    auto superseded = [&] { return isKilled() || m_cold->moves != move; };
    const LoopType type = loopType();
    const bool yoyo = type == LoopType::Yoyo || type == LoopType::YoyoInverse;
    if (loopIndex != m_lastLoop) {
        // Finish the loop that was showing, then begin the next one from its own start.
        const bool wasBackwards = yoyo && (m_lastLoop & 1) != 0;
        GotoPosition(wasBackwards ? 0.0 : m_end);
        if (superseded()) return;
        // A yoyo loop carries on from the end it has reached. Other types rewind the items, then
        // set m_pos to -1 so that callbacks at time 0 fire again.
        if (!yoyo) {
            GotoPosition(0.0);
            if (superseded()) return;
            m_pos = -1.0;
        }
        m_lastLoop = loopIndex;
    }
    double p = local;
    // Mirrored before easing: with an end of 4, second 1 of an odd loop gives position 3.
    if (yoyo && (loopIndex & 1) != 0) p = m_end - local;
    if (m_easeType != Ease::Linear && m_end > 0.0) p = m_end * EvaluateEaseAt(static_cast<float>(p / m_end));
    GotoPosition(p);
}

void SequenceCore::GotoPosition(double p) {
    const double prev = m_pos;
    const bool quiet = !callbacksAllowed();
    const std::uint32_t move = m_cold->moves;
    auto superseded = [&] { return isKilled() || m_cold->moves != move; };
    if (p >= prev) {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            Item& item = m_items[i];
            if (!item.tween) {
                // The range excludes prev and includes p: a callback at 2 runs on the step from
                // 1.9 to 2.0, not on the one from 2.0 to 2.1.
                if (prev < item.time && item.time <= p && !quiet) {
                    // A copy, since the callback may add items and so reallocate m_items.
                    const Callback cb = item.callback;
                    RunCallback(cb);
                    if (superseded()) return;
                }
                continue;
            }
            double local = p - item.time;
            if (local < 0.0) continue;
            TweenCore* t = item.tween.get();
            const double length = LengthOf(*t);
            if (local > length) local = length;
            if (local == item.lastPos || t->isKilled() || !t->TargetAlive()) continue;
            item.lastPos = local;
            t->GotoTotal(local);
            if (superseded()) return;
        }
    } else {
        // Backwards (a rewind or a yoyo loop): undo the latest items first.
        for (std::size_t i = m_items.size(); i-- > 0;) {
            Item& item = m_items[i];
            // Items not reached yet stay untouched, and callbacks do not run backwards.
            if (!item.tween || item.lastPos < 0.0) continue;
            TweenCore* t = item.tween.get();
            // Clamping brings a passed item fully back: one placed at 2 lands on its local 0 when
            // p goes from 4 to 1.5.
            const double local = std::clamp(p - item.time, 0.0, LengthOf(*t));
            if (local == item.lastPos || t->isKilled() || !t->TargetAlive()) continue;
            item.lastPos = local;
            t->GotoTotal(local);
            if (superseded()) return;
        }
    }
    // Skipped by a superseded pass: after a restart from a callback, writing p would undo the -1
    // set by OnRestarted.
    m_pos = p;
}

}  // namespace platform::tween
