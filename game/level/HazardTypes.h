#pragma once
// Registers the rubbish goal, the hazards and the level's scenery pieces (barrier arm, blinking
// light, rubbish pieces).

namespace platform {
class TypeRegistry;
}

void RegisterHazardTypes(platform::TypeRegistry& r);
