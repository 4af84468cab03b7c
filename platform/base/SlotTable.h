#pragma once
// A table of weak handles: each entry gets a slot and a generation, and a handle resolves only
// while both still match. Freeing an entry bumps its generation at once, so every handle to it
// reads as empty from then on, even after the slot is reused. Object and tween handles sit on it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct SlotHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a live entry
    bool operator==(const SlotHandle&) const = default;
};

template <class T>
class SlotTable {
public:
    // constexpr, so a table can be constant-initialised and exist before anything uses it.
    constexpr SlotTable() = default;

    SlotHandle Add(T* entry) {
        if (m_slots.empty()) m_slots.push_back(Slot{});  // slot 0 stays empty: the null handle
        std::uint32_t slot;
        if (!m_free.empty()) {
            slot = m_free.back();
            m_free.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(m_slots.size());
            m_slots.push_back(Slot{});
        }
        Slot& s = m_slots[slot];
        s.entry = entry;
        Bump(s);
        return SlotHandle{slot, s.generation};
    }

    void Remove(SlotHandle h) {
        if (h.slot == 0 || h.slot >= m_slots.size()) return;
        Slot& s = m_slots[h.slot];
        if (s.generation != h.generation) return;
        s.entry = nullptr;
        Bump(s);  // outstanding handles go empty now; the next Add bumps again
        m_free.push_back(h.slot);
    }

    // The hot path of every handle: one bounds test, one load, one compare.
    T* Resolve(SlotHandle h) const {
        if (h.slot >= m_slots.size()) return nullptr;
        const Slot& s = m_slots[h.slot];
        return s.generation == h.generation ? s.entry : nullptr;
    }

    std::size_t LiveCount() const { return m_slots.empty() ? 0 : m_slots.size() - m_free.size() - 1; }

private:
    struct Slot {
        T* entry = nullptr;
        std::uint32_t generation = 0;
    };
    static void Bump(Slot& s) {
        if (++s.generation == 0) s.generation = 1;
    }
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
};

}  // namespace platform
