#pragma once

namespace platform {
class TypeRegistry;
}

// The splash, the back-key watcher and exit dialog, the main menu, help, settings and level
// select, the level buttons and carousel, and the daily bonus window.
void RegisterFrontEndTypes(platform::TypeRegistry& r);
