#include "platform/tween/TweenTable.h"

namespace platform::tween {

TweenTable& TweenTable::Instance() {
    // Never destroyed, so tweens freed during exit can still leave it.
    static TweenTable* table = new TweenTable();
    return *table;
}

}  // namespace platform::tween
