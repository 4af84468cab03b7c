#pragma once
// How a tween repeats and which clock drives it.

#include <cstdint>

namespace platform::tween {

// Restart jumps back to the start for every loop; Yoyo plays every second loop backwards in
// time (the ease mirrored); Incremental carries on from where the last loop ended; YoyoInverse
// plays every second loop from end to start with the ease the right way round (for a linear
// ease it is the same as Yoyo).
enum class LoopType : std::uint8_t { Restart = 0, Yoyo = 1, Incremental = 2, YoyoInverse = 3 };

// Which point of the frame advances the tween: after Update (the usual), after LateUpdate, or
// with each fixed step. Each runs on scaled time unless the tween ignores the time scale.
enum class UpdateType : std::uint8_t { Normal = 0, Late = 1, Fixed = 2 };

}  // namespace platform::tween
