#pragma once
// Log lines about an engine object: the object's name and id travel with the line.

#include <string_view>

#include "platform/base/Log.h"
#include "platform/runtime/Object.h"

namespace platform {

inline LogContext LogContextOf(const Object& obj) { return LogContext{obj.name(), obj.GetInstanceID()}; }

namespace Log {
inline void Info(std::string_view text, const Object* context) {
    if (context) Info(text, LogContextOf(*context)); else Info(text);
}
inline void Warning(std::string_view text, const Object* context) {
    if (context) Warning(text, LogContextOf(*context)); else Warning(text);
}
inline void Error(std::string_view text, const Object* context) {
    if (context) Error(text, LogContextOf(*context)); else Error(text);
}
}  // namespace Log

}  // namespace platform
