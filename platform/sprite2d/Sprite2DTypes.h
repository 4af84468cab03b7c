#pragma once

namespace platform {
// Registers the 2D sprite toolkit's types (collections, sprites, animators, fonts and text
// meshes, clickable items, buttons, toggles, scroll bars), their enums, and the loaders of its
// data files (.sprites, .spriteanim, .font). Registers the layers below it too; safe to call
// more than once.
void RegisterSprite2DTypes();
}  // namespace platform
