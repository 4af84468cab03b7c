#pragma once
// The argument table of the named-argument tween utility: text keys to plain values, maths
// values or objects. Keys are matched without regard to case ("easeType" is "easetype").
//
//   named::ScaleTo(star, named::Hash{{"x", 1}, {"y", 1}, {"time", 0.2f}, {"delay", 0.8f},
//                                    {"easetype", "easeOutBack"}});
//   named::Timer(menu, named::MakeHash("time", 0.5f, "oncomplete", "PlayGameOverSound"));

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Object.h"
#include "platform/runtime/Variant.h"

namespace platform::named {

enum class EaseType;
enum class LoopType;

// One value of a table; anything the utility reads converts to one.
struct HashValue {
    Variant value;

    HashValue() = default;
    HashValue(const Variant& v) : value(v) {}  // NOLINT
    HashValue(bool v) : value(v) {}             // NOLINT
    HashValue(int v) : value(v) {}              // NOLINT
    HashValue(float v) : value(v) {}            // NOLINT
    HashValue(double v) : value(static_cast<float>(v)) {}  // NOLINT
    HashValue(const char* v) : value(std::string(v ? v : "")) {}  // NOLINT
    HashValue(std::string v) : value(std::move(v)) {}            // NOLINT
    HashValue(std::string_view v) : value(std::string(v)) {}     // NOLINT
    HashValue(const Vector2& v) : value(v) {}                    // NOLINT
    HashValue(const Vector3& v) : value(v) {}                    // NOLINT
    HashValue(const Vector4& v) : value(v) {}                    // NOLINT
    HashValue(const Quaternion& v) : value(v) {}                 // NOLINT
    HashValue(const Color& v) : value(v) {}                      // NOLINT
    HashValue(const Object* obj) : value(obj ? obj->handle() : ObjectHandle{}) {}  // NOLINT
    HashValue(EaseType e);                                       // NOLINT
    HashValue(LoopType l);                                       // NOLINT
};

class Hash {
public:
    Hash() = default;
    Hash(std::initializer_list<std::pair<std::string_view, HashValue>> entries);

    Hash& Set(std::string_view key, HashValue value);
    void Remove(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Variant* Find(std::string_view key) const;
    std::size_t size() const { return m_values.size(); }

    // Typed reads; numbers convert between int and float, and a missing key (or one of
    // another kind) gives nothing.
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<bool> GetBool(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<Vector3> GetVector3(std::string_view key) const;
    // The live object a key names, or nullptr.
    Object* GetObject(std::string_view key) const;

    friend bool operator==(const Hash&, const Hash&) = default;

private:
    std::map<std::string, Variant> m_values;  // lower-case keys
};

// Alternating keys and values: MakeHash("x", 1.0f, "time", 2.0f).
inline Hash MakeHashFrom(Hash h) { return h; }
template <class V, class... Rest>
Hash MakeHashFrom(Hash h, std::string_view key, V&& value, Rest&&... rest) {
    h.Set(key, HashValue(std::forward<V>(value)));
    return MakeHashFrom(std::move(h), std::forward<Rest>(rest)...);
}
template <class... Args>
Hash MakeHash(Args&&... args) {
    static_assert(sizeof...(Args) % 2 == 0, "MakeHash takes keys and values in pairs");
    return MakeHashFrom(Hash(), std::forward<Args>(args)...);
}

}  // namespace platform::named
