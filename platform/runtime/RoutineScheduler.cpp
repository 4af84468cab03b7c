/*
 * Resumes suspended coroutines frame by frame. A co_await records in the shared RoutineState what
 * the innermost frame waits for; two frame hooks call Pass, which tests the waits and hands those
 * that are over to Resume for one step. Stops, failures and inactive owners lead to End, which
 * frees the root frame, or just sets a flag while the routine is in its step, for Resume to act
 * on. Finished entries stay in m_routines until the outermost pass ends, so the loops and lookups
 * must skip them.
 */
#include "platform/runtime/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"

namespace platform {

namespace {
// Float frame times summed into a double fall a hair short of round figures.
constexpr double kTimeSlack = 1e-5;
}  // namespace

// ---------------------------------------------------------------------------------------------
// The coroutine side

namespace detail {

void SetRoutineWait(RoutineState* state, std::coroutine_handle<> frame, RoutineWait kind, double seconds,
                    std::function<bool()>&& stillWaiting) noexcept {
    // A frame gets its state from Start or from the routine that awaits it. Without one no wait is
    // recorded, and nothing here would resume the frame.
    if (state == nullptr || state->scheduler == nullptr) return;
    state->scheduler->BeginWait(*state, frame, kind, seconds, std::move(stillWaiting));
}

bool IsRoutineRunning(std::uint64_t id) {
    // Find does not make a scheduler just to answer a question. With no world or no scheduler the
    // id counts as ended, so a routine waiting on it goes on.
    RoutineScheduler* s = RoutineScheduler::Find();
    return s != nullptr && s->IsRunning(id);
}

bool IsOperationDone(const AsyncOperation& op) { return op.isDone(); }

}  // namespace detail

// Links the child into the running routine, then returns it, so it starts within the same step.
// The shared state has to be set before that, because the child's own waits are recorded through
// it.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle p) noexcept {
    parent = p;
    promise_type& pp = p.promise();
    promise_type& cp = child.promise();
    cp.state = pp.state;
    cp.parent = p;
    pp.child = child;  // the parent's frame owns the nested one from here on
    if (pp.state != nullptr) pp.state->leaf = child;
    return child;
}

void Routine::NestedAwaiter::await_resume() noexcept {
    // The parent is unset when the awaited routine was empty: await_ready then skipped the
    // suspension and there is no frame to free.
    if (!parent) return;
    // The link is cleared before the frame goes, or the parent's promise destructor would destroy
    // it a second time.
    if (Handle done = std::exchange(parent.promise().child, {})) done.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    RoutineState* s = p.state;
    // A nested frame passes control straight back to its parent. After a failure or a stop the
    // parent must not run on, so control returns to Resume, which ends the whole routine; the
    // outermost frame takes that path too.
    if (p.parent && s != nullptr && !s->failed && !s->stopRequested) {
        s->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

// The exception is reported here and not rethrown. As the failed flag is shared, an exception
// escaping a nested routine ends the outer ones too, and a try block around their co_await does
// not catch it.
void Routine::promise_type::unhandled_exception() {
    if (state == nullptr) return;
    state->failed = true;
    const Behaviour* owner = state->owner.get();
    World* world = World::CurrentOrNull();
    if (world != nullptr) world->ReportException(owner, "Exception in a routine", std::current_exception());
}

// ---------------------------------------------------------------------------------------------
// The scheduler

RoutineScheduler::RoutineScheduler(World& world) : m_world(world) {
    m_afterUpdateHook = world.AddHook(FramePhase::AfterUpdate, [this] { Pass(false); }, 10);
    m_endOfFrameHook = world.AddHook(FramePhase::EndOfFrame, [this] { Pass(true); }, 0);
    m_deactivatedListener = world.objectDeactivated.Add([this](GameObject* go) { OnObjectDeactivated(go); });
}

RoutineScheduler::~RoutineScheduler() {
    m_world.RemoveHook(m_afterUpdateHook);
    m_world.RemoveHook(m_endOfFrameHook);
    m_world.objectDeactivated.Remove(m_deactivatedListener);
    // End would only set a flag on a running routine, so running is cleared to make it free the
    // frame now.
    for (auto& s : m_routines) {
        s->running = false;
        End(*s);
    }
}

RoutineScheduler& RoutineScheduler::Get() { return World::Current().System<RoutineScheduler>(); }

RoutineScheduler* RoutineScheduler::Find() {
    World* w = World::CurrentOrNull();
    return w != nullptr ? w->FindSystem<RoutineScheduler>() : nullptr;
}

// Tests the owner's object, not its enabled flag, which is why a disabled behaviour keeps its
// routines.
bool RoutineScheduler::OwnerCanRun(const RoutineState& s) const {
    const Behaviour* owner = s.owner.get();
    if (owner == nullptr) return false;
    const GameObject* go = owner->gameObject();
    return go != nullptr && go->activeInHierarchy();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    // The frame is owned by hand from here until the state takes it, so each early return has to
    // destroy it.
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    if (owner.IsDestroyed()) {
        frame.destroy();
        return {};
    }
    if (owner.destroying()) {
        // Its frame would have to end at once, before any of it ran.
        Log::Error("Coroutine couldn't be started because '" + owner.name() + "' is being destroyed", &owner);
        frame.destroy();
        return {};
    }
    GameObject* go = owner.gameObject();
    if (go == nullptr || !go->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + owner.name() + "' is inactive!", &owner);
        frame.destroy();
        return {};
    }
    auto owned = std::make_unique<RoutineState>();
    RoutineState& s = *owned;
    s.scheduler = this;
    // Ids run on across worlds, so a handle kept from an earlier world never names a new routine.
    static std::uint64_t s_lastId = 0;
    s.id = ++s_lastId;
    s.owner = Ref<Behaviour>(&owner);
    s.root = frame;
    s.leaf = frame;
    // State, owner and list entry must be complete before Resume, since the first step may already
    // wait, stop itself or start other routines.
    frame.promise().state = &s;
    m_routines.push_back(std::move(owned));
    // The handle is valid even if the routine ends in its first step; IsRunning then answers
    // false.
    const RoutineHandle handle{s.id};
    Resume(s);
    return handle;
}

void RoutineScheduler::BeginWait(RoutineState& s, std::coroutine_handle<> frame, detail::RoutineWait kind,
                                 double seconds, std::function<bool()>&& stillWaiting) noexcept {
    const TimeState& t = m_world.time();
    s.leaf = frame;
    s.wait = kind;
    s.frame = t.frameCount;
    s.seq = m_nextSeq++;
    s.stillWaiting = std::move(stillWaiting);
    s.until = 0.0;
    // A negative time counts as zero. At game time 12.0 a wait of 1.5 gives 13.5.
    if (kind == detail::RoutineWait::GameTime) s.until = t.time + std::max(0.0, seconds);
    if (kind == detail::RoutineWait::RealTime) s.until = t.realtimeSinceStartup + std::max(0.0, seconds);
}

void RoutineScheduler::Resume(RoutineState& s) {
    if (s.finished || s.running || !s.leaf) return;
    // Cleared so that, after the step, None shows that no new wait was recorded.
    s.wait = detail::RoutineWait::None;
    s.stillWaiting = nullptr;
    s.running = true;
    // Steps can nest, as a routine may start another; the count lets only the outermost one free
    // released objects.
    ++m_stepping;
    std::coroutine_handle<> leaf = s.leaf;
    leaf.resume();
    // Has to be cleared before End, which would otherwise defer again.
    s.running = false;
    // Ended normally, by an exception, by a stop from inside, or its owner went during the step.
    if (s.failed || s.stopRequested || (s.root && s.root.done()) || s.wait == detail::RoutineWait::None ||
        !OwnerCanRun(s))
        End(s);
    // Objects destroyed during the step waited for its frame to go.
    if (--m_stepping == 0) m_world.FreeReleased();
}

void RoutineScheduler::End(RoutineState& s) {
    if (s.finished) return;
    if (s.running) {
        s.stopRequested = true;  // its frame is in use; it goes when the step returns
        return;
    }
    // Set before the frame is destroyed, so that a second End coming from there returns at once.
    s.finished = true;
    s.stillWaiting = nullptr;
    s.leaf = {};
    // Local destructors in the frame may reach back into the scheduler; they see it finished.
    if (Routine::Handle root = std::exchange(s.root, {})) root.destroy();
}

void RoutineScheduler::Pass(bool endOfFrame) {
    const TimeState& t = m_world.time();
    const std::uint64_t passSeq = m_nextSeq;  // waits begun during this pass wait for the next one
    ++m_passDepth;
    // Routines started during the pass are appended beyond n and have had their first step.
    // Indexing is needed because such an append may move the array; the states themselves stay in
    // place.
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *m_routines[i];
        if (s.finished) continue;
        if (!OwnerCanRun(s)) {
            End(s);
            continue;
        }
        if (s.running || s.seq >= passSeq) continue;
        const bool atEnd = s.wait == detail::RoutineWait::EndOfFrame;
        if (atEnd != endOfFrame) continue;
        // A wait begun in Update of frame 100 is still pending in that frame's own pass; frame 101
        // is the earliest to end it, even for zero seconds.
        const bool laterFrame = t.frameCount > s.frame;
        bool due = false;
        switch (s.wait) {
            case detail::RoutineWait::None: break;
            case detail::RoutineWait::EndOfFrame: due = true; break;
            case detail::RoutineWait::NextFrame: due = laterFrame; break;
            // With until at 13.5, a summed time of 13.499995 is already due thanks to the slack,
            // not one frame later.
            case detail::RoutineWait::GameTime: due = laterFrame && t.time + kTimeSlack >= s.until; break;
            case detail::RoutineWait::RealTime: due = laterFrame && t.realtimeSinceStartup + kTimeSlack >= s.until; break;
            case detail::RoutineWait::Condition:
                if (!laterFrame) break;
                try {
                    // An empty function, which WaitWhile can pass on, counts as a wait that is
                    // over.
                    due = !s.stillWaiting || !s.stillWaiting();
                } catch (...) {
                    m_world.ReportException(s.owner.get(), "Exception in a routine's wait condition", std::current_exception());
                    End(s);
                    continue;
                }
                break;
        }
        // The condition is caller code and may have stopped this routine or deactivated its owner,
        // so both are tested again.
        if (due && !s.finished && OwnerCanRun(s)) Resume(s);
    }
    // An inner pass must not erase, since the outer one still indexes the list.
    if (--m_passDepth == 0)
        std::erase_if(m_routines, [](const std::unique_ptr<RoutineState>& s) { return s->finished; });
}

void RoutineScheduler::Stop(const Behaviour& owner, RoutineHandle handle) {
    if (!handle) return;
    for (auto& s : m_routines)
        if (s->id == handle.id && !s->finished && s->owner.handle() == owner.handle()) End(*s);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *m_routines[i];
        if (!s.finished && s.owner.handle() == owner.handle()) End(s);
    }
}

void RoutineScheduler::OnObjectDeactivated(GameObject* go) {
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *m_routines[i];
        if (s.finished) continue;
        const Behaviour* owner = s.owner.get();
        // Matches owners on this very object. An owner made inactive through a parent is also
        // caught by OwnerCanRun in the next pass.
        if (owner == nullptr || owner->gameObject() == go) End(s);
    }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    for (auto& s : m_routines)
        if (s->id == id) return !s->finished;
    return false;
}

std::size_t RoutineScheduler::RunningCount(const Behaviour* owner) const {
    std::size_t n = 0;
    for (auto& s : m_routines)
        if (!s->finished && (owner == nullptr || s->owner.handle() == owner->handle())) ++n;
    return n;
}

}  // namespace platform
