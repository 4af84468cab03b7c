#pragma once

// Registers the stand-alone show/hide tween and its companion with the engine.
void RegisterShowHideTypes();
