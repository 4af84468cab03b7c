#pragma once
// Delayed and repeated calls by method name, on scaled game time.
//
// A call belongs to the behaviour that asked for it: it goes on while that behaviour is disabled
// or its object inactive, and is dropped without being made once the behaviour is destroyed. The
// method is looked up in the type registry (the behaviour's type or one of its bases, a method
// without argument); a name the type does not register is logged once, when the call is asked
// for, and nothing is scheduled. Due calls run after Update and before LateUpdate, earliest
// first; a repeated call runs at most once a frame and keeps its rhythm.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"

namespace platform {

class InvokeScheduler : public WorldSystem {
public:
    explicit InvokeScheduler(World& world);
    ~InvokeScheduler() override;

    // The current world's scheduler, made on first use.
    static InvokeScheduler& Get();
    static InvokeScheduler* Find();

    // repeatRate < 0: once. Answers false (after logging) when nothing was scheduled.
    bool Schedule(Behaviour& owner, std::string_view methodName, float delay, float repeatRate);
    // Every call of the owner, or only those of one method.
    void Cancel(const Behaviour& owner, std::optional<std::string_view> methodName);
    bool IsInvoking(const Behaviour& owner, std::optional<std::string_view> methodName) const;

    std::size_t pendingCount() const;

private:
    struct Entry {
        Ref<Behaviour> owner;
        ObjectHandle ownerHandle;
        std::string method;
        double due = 0.0;       // scaled game time
        float repeatRate = -1;  // < 0: once
        std::uint64_t seq = 0;  // order of scheduling
        bool cancelled = false;
    };
    void Tick();
    static bool Matches(const Entry& e, const Behaviour& owner, std::optional<std::string_view> methodName);

    World& m_world;
    std::vector<Entry> m_entries;
    std::uint64_t m_nextSeq = 1;
    World::HookId m_hook = 0;
};

}  // namespace platform
