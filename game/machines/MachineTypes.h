#pragma once
// Registers the scripted machines (digger, tipping carriage, spline loader), their joints and
// linkages, and the stones they move.

namespace platform {
class TypeRegistry;
}

void RegisterMachineTypes(platform::TypeRegistry& r);
