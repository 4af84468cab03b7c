#pragma once

namespace platform {

// Names of the tween enums (eases, loop kinds, rotation modes of every face) for scene data
// and the editor. Registers the runtime's types too; safe to call more than once.
void RegisterTweenTypes();

}  // namespace platform
