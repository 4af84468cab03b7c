#pragma once
// The slot table behind tween handles, the same scheme as the object table: a handle keeps a
// slot and a generation, and reads as empty once its tween is killed or freed. One table per
// process; generations only grow, so a handle from a finished test world never matches a tween
// of the next one.

#include <cstdint>
#include <vector>

namespace platform::tween {

class TweenCore;

struct TweenRef {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a tween
    bool operator==(const TweenRef&) const = default;
};

class TweenTable {
public:
    static TweenTable& Instance();

    TweenRef Add(TweenCore* tween);
    void Remove(TweenRef ref);
    // The tween in that slot, killed or not; nullptr once it is freed.
    TweenCore* Resolve(TweenRef ref) const {
        if (ref.slot >= m_slots.size()) return nullptr;
        const Slot& s = m_slots[ref.slot];
        return s.generation == ref.generation ? s.tween : nullptr;
    }

private:
    TweenTable() { m_slots.push_back(Slot{}); }
    struct Slot {
        TweenCore* tween = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
};

}  // namespace platform::tween
