#pragma once

// Registers the game's own types (scene road, vehicles, cameras, the in-level display) and
// everything they stand on.
void RegisterGameTypes();
