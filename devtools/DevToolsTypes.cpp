#include "devtools/DevToolsTypes.h"

#include "devtools/NetBitStream.h"
#include "game/GameTypes.h"
#include "platform/runtime/TypeBuilder.h"

using namespace platform;

void RegisterDevToolsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterGameTypes();
    auto& r = TypeRegistry::Instance();
    r.Type<NetBitStream>();
}
