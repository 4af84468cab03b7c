#pragma once
// Runs the routines of one world: resumes each when its wait is over, after Update (or at the end
// of the frame for WaitForEndOfFrame), in the order they were started. A routine whose owner's
// object is deactivated is ended without being resumed; its frame, with every nested frame, is
// freed then. A routine whose owner is destroyed ends inside the destroy, right after the
// owner's OnDestroy, while the owner still exists. One that destroys its own owner goes on to its
// next wait (as any member function that destroys its object, it must not touch it afterwards)
// and ends there; the owner's memory waits for that, so the frame's locals never outlive it.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/World.h"

namespace platform {

class RoutineScheduler;

// One started routine, shared by all of its nested frames.
struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    Ref<Behaviour> owner;
    Routine::Handle root;          // owns the outermost frame (and, through it, the nested ones)
    std::coroutine_handle<> leaf;  // the innermost frame, the one that waits
    detail::RoutineWait wait = detail::RoutineWait::None;
    double until = 0.0;            // game or real time, for the timed waits
    int frame = 0;                 // the frame in which the wait began
    std::uint64_t seq = 0;         // when the wait began, among all waits of the world
    std::function<bool()> stillWaiting;
    bool running = false;
    bool failed = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler : public WorldSystem {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler() override;

    // The current world's scheduler, made on first use.
    static RoutineScheduler& Get();
    static RoutineScheduler* Find();

    // Runs the routine at once up to its first wait. An owner whose object is inactive cannot
    // start routines: that is logged, the routine is dropped and the handle is empty.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    // Ends the routine (only when `owner` started it). A routine that stops itself ends at its
    // next wait.
    void Stop(const Behaviour& owner, RoutineHandle handle);
    void StopAll(const Behaviour& owner);

    bool IsRunning(std::uint64_t id) const;
    // A routine is in its step (code of a routine is running).
    bool stepping() const { return m_stepping > 0; }
    // Routines under way, of one owner or of every owner.
    std::size_t RunningCount(const Behaviour* owner = nullptr) const;

    // Called by the waits; records what the innermost frame waits for.
    void BeginWait(RoutineState& state, std::coroutine_handle<> frame, detail::RoutineWait kind, double seconds,
                   std::function<bool()>&& stillWaiting) noexcept;

private:
    void Pass(bool endOfFrame);
    void Resume(RoutineState& s);
    void End(RoutineState& s);
    void OnObjectDeactivated(GameObject* go);
    bool OwnerCanRun(const RoutineState& s) const;

    World& m_world;
    std::vector<std::unique_ptr<RoutineState>> m_routines;
    std::uint64_t m_nextSeq = 1;
    int m_passDepth = 0;
    int m_stepping = 0;
    World::HookId m_afterUpdateHook = 0;
    World::HookId m_endOfFrameHook = 0;
    std::uint64_t m_deactivatedListener = 0;
};

}  // namespace platform
