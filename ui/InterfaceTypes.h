#pragma once

// Registers the game's interface framework and interface pieces with the engine.
void RegisterInterfaceTypes();
