#pragma once
// What tweens are grouped by for "kill all of these": a number, a text, or an engine object
// (a component that owns its tween, say). Two ids match when they hold the same kind and value;
// object ids compare by handle, so they still match after the object is destroyed.

#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/Object.h"

namespace platform::tween {

class TweenId {
public:
    TweenId() = default;
    TweenId(int value) : m_value(value) {}                                       // NOLINT
    TweenId(std::string value) : m_value(std::move(value)) {}                    // NOLINT
    TweenId(std::string_view value) : m_value(std::string(value)) {}             // NOLINT
    TweenId(const char* value) : m_value(std::string(value ? value : "")) {}     // NOLINT
    TweenId(const Object* obj) {                                                 // NOLINT
        if (obj != nullptr) m_value = obj->handle();
    }

    bool empty() const { return std::holds_alternative<std::monostate>(m_value); }
    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, int, std::string, ObjectHandle> m_value;
};

}  // namespace platform::tween
