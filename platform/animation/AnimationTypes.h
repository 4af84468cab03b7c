#pragma once

namespace platform {
// Registers the trigger animator, its clips and controllers, and the loaders of their data
// files (.anim, .controller). Safe to call more than once.
void RegisterAnimationTypes();
}  // namespace platform
