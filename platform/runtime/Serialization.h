#pragma once
// What a field codec needs from the reader or writer of a data file: turning references to
// objects into local ids or asset paths and back, and a place to report problems.

#include <cstdint>
#include <string>

#include "platform/runtime/Object.h"

namespace platform {

class SerializeContext {
public:
    virtual ~SerializeContext() = default;

    // Reading: the object the file calls `localId`, or the asset at `path`.
    virtual Object* ResolveLocalId(std::int64_t localId) { return nullptr; }
    virtual Object* LoadAsset(const std::string& path) { return nullptr; }

    // Writing: the id of an object inside the file being written (0 when it is outside),
    // and the path of an asset (empty when it is not one).
    virtual std::int64_t LocalIdOf(const Object* obj) { return 0; }
    virtual std::string AssetPathOf(const Object* obj) { return {}; }

    // A value that could not be read; the reader names file, object and field.
    virtual void Warn(const std::string& message) {}
};

}  // namespace platform
