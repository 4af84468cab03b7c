#pragma once

// Registers the reusable interface pieces (dialogs, animation and touch components, the
// drop-down list, the scroll-view companions) with the engine. Safe to call more than once.
void RegisterInterfacePieceTypes();
