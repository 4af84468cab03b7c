#pragma once

// Registers the core utilities' types and their resets with the engine.
void RegisterCoreTypes();
