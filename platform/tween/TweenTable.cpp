#include "platform/tween/TweenTable.h"

namespace platform::tween {

TweenTable& TweenTable::Instance() {
    // Never destroyed, so tweens freed during exit can still leave it.
    static TweenTable* table = new TweenTable();
    return *table;
}

TweenRef TweenTable::Add(TweenCore* tween) {
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_slots.size());
        m_slots.push_back(Slot{});
    }
    Slot& s = m_slots[slot];
    s.tween = tween;
    ++s.generation;
    if (s.generation == 0) ++s.generation;
    return TweenRef{slot, s.generation};
}

void TweenTable::Remove(TweenRef ref) {
    if (ref.slot == 0 || ref.slot >= m_slots.size()) return;
    Slot& s = m_slots[ref.slot];
    if (s.generation != ref.generation) return;
    s.tween = nullptr;
    ++s.generation;
    if (s.generation == 0) ++s.generation;
    m_free.push_back(ref.slot);
}

}  // namespace platform::tween
