/*
 * Runs methods of behaviours by name after a delay, once or on a repeat. Schedule checks the
 * request and appends an entry; a hook on the AfterUpdate phase calls Tick, which collects the due
 * entries, calls them in order and then retires or advances them. Cancel only marks entries, and
 * Tick erases the marked ones at the end of its pass. The called methods may schedule or cancel in
 * turn, so Tick finds entries by seq instead of keeping positions in the list.
 */
#include "platform/runtime/InvokeScheduler.h"

#include <algorithm>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/TypeRegistry.h"

namespace platform {

namespace {
// Float frame times summed into a double fall a hair short of round figures.
constexpr double kTimeSlack = 1e-5;
// Below this a repeated call would run every frame.
constexpr float kMinimumRepeatRate = 0.00001f;
}  // namespace

InvokeScheduler::InvokeScheduler(World& world) : m_world(world) {
    m_hook = world.AddHook(FramePhase::AfterUpdate, [this] { Tick(); }, 0);
}

// The hook's lambda captures this, so it has to be gone before the scheduler is.
InvokeScheduler::~InvokeScheduler() { m_world.RemoveHook(m_hook); }

InvokeScheduler& InvokeScheduler::Get() { return World::Current().System<InvokeScheduler>(); }

InvokeScheduler* InvokeScheduler::Find() {
    World* w = World::CurrentOrNull();
    return w != nullptr ? w->FindSystem<InvokeScheduler>() : nullptr;
}

bool InvokeScheduler::Schedule(Behaviour& owner, std::string_view methodName, float delay, float repeatRate) {
    if (owner.IsDestroyed()) return false;
    const MethodInfo* method = owner.GetType().FindMethod(methodName);
    // Tick passes an empty Variant, so a method that takes an argument is refused here rather than
    // at call time.
    if (method == nullptr || method->arg != ArgKind::None) {
        Log::Error("Trying to Invoke method: " + owner.GetType().name() + "." + std::string(methodName) + " couldn't be called.", &owner);
        return false;
    }
    // A negative rate skips this check and means a single call; 0 is refused.
    if (repeatRate >= 0.0f && repeatRate < kMinimumRepeatRate) {
        Log::Error("Invoke repeat rate has to be larger than 0.00001F (" + owner.GetType().name() + "." + std::string(methodName) + ")", &owner);
        return false;
    }
    Entry e;
    e.owner = Ref<Behaviour>(&owner);
    e.ownerHandle = owner.handle();
    e.method = std::string(methodName);
    e.due = m_world.time().time + std::max(0.0f, delay);
    e.repeatRate = repeatRate;
    e.seq = m_nextSeq++;
    m_entries.push_back(std::move(e));
    return true;
}

bool InvokeScheduler::Matches(const Entry& e, const Behaviour& owner, std::optional<std::string_view> methodName) {
    // The handle carries a generation, so entries of a destroyed owner do not match a newer
    // behaviour in the same slot.
    return !e.cancelled && e.ownerHandle == owner.handle() && (!methodName || e.method == *methodName);
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::optional<std::string_view> methodName) {
    for (auto& e : m_entries)
        if (Matches(e, owner, methodName)) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Behaviour& owner, std::optional<std::string_view> methodName) const {
    for (auto& e : m_entries)
        if (Matches(e, owner, methodName) && e.owner) return true;
    return false;
}

std::size_t InvokeScheduler::pendingCount() const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.cancelled && e.owner; }));
}

void InvokeScheduler::Tick() {
    const double now = m_world.time().time;
    const std::uint64_t tickSeq = m_nextSeq;  // calls asked for during this pass wait for the next frame

    // Due calls, earliest first; among equals, in the order they were asked for.
    struct Due {
        double due;
        std::uint64_t seq;
    };
    std::vector<Due> due;
    // With now at 1.999995 a call due at 2.0 runs this frame, since 1.999995 + 0.00001 passes 2.0.
    for (auto& e : m_entries)
        if (!e.cancelled && e.seq < tickSeq && e.due <= now + kTimeSlack) due.push_back({e.due, e.seq});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });

    for (const Due& d : due) {
        // Entries may have been added (or cancelled) by the calls before; find this one again.
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.seq == d.seq; });
        if (it == m_entries.end() || it->cancelled) continue;
        Behaviour* owner = it->owner.get();
        if (owner == nullptr) {
            it->cancelled = true;
            continue;
        }
        const std::string method = it->method;
        const bool repeating = it->repeatRate >= 0.0f;
        const std::uint64_t seq = it->seq;
        if (!repeating) it->cancelled = true;  // no longer invoking while it runs
        const MethodInfo* m = owner->GetType().FindMethod(method);
        if (m == nullptr) continue;
        m_world.Guard(owner, "Exception in a delayed call", [&] { m->invoke(*owner, Variant{}); });
        if (!repeating) continue;
        // The call may have grown the list and moved its entries, so the old iterator cannot be
        // used.
        it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.seq == seq; });
        if (it == m_entries.end() || it->cancelled) continue;
        if (!it->owner) {
            it->cancelled = true;
            continue;
        }
        // Counts from the previous due time, not from now: due 1.0, rate 0.5, run at 1.02 gives
        // 1.5, not 1.52. After a long frame the missed calls follow one per frame.
        it->due += it->repeatRate;
    }
    std::erase_if(m_entries, [](const Entry& e) { return e.cancelled || !e.owner; });
}

}  // namespace platform
