#pragma once
// The slot table behind tween handles (SlotTable, as objects have): a handle keeps a
// slot and a generation, and reads as empty once its tween is killed or freed. One table per
// process; generations only grow, so a handle from a finished test world never matches a tween
// of the next one.

#include <cstdint>
#include <vector>

#include "platform/base/SlotTable.h"

namespace platform::tween {

using platform::SlotHandle;
using platform::SlotTable;

class TweenCore;

using TweenRef = SlotHandle;

class TweenTable {
public:
    static TweenTable& Instance();

    TweenRef Add(TweenCore* tween) { return m_table.Add(tween); }
    void Remove(TweenRef ref) { m_table.Remove(ref); }
    // The tween in that slot, killed or not; nullptr once it is freed.
    TweenCore* Resolve(TweenRef ref) const { return m_table.Resolve(ref); }

private:
    TweenTable() = default;
    SlotTable<TweenCore> m_table;
};

}  // namespace platform::tween
