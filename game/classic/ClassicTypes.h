#pragma once

namespace platform {
class TypeRegistry;
}

// The first-generation front end and its in-level menus.
void RegisterClassicTypes(platform::TypeRegistry& r);
