#pragma once

namespace platform {
class TypeRegistry;
}

// The in-level display and countdown, the parking goals and guide arrow, the pause, win and
// lose screens, and the machines' entry points the goals start.
void RegisterLevelTypes(platform::TypeRegistry& r);
