#pragma once

// Registers every library's types with the engine, engine layers first, then the game's.
void RegisterAllTypes();
