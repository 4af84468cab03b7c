/*
 * Stores named arguments under lower-cased keys and reads them back by type. Writing, removing and
 * finding all pass the key through Lower, which is what makes case irrelevant; the typed readers
 * go through Find and turn a missing or unsuitable value into an empty result instead of an error.
 */
#include "platform/tween/Hash.h"

#include <cctype>

#include "platform/runtime/Component.h"
#include "platform/tween/NamedTween.h"

namespace platform::named {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

// Enums are kept as their names, so a reader meets the same text a caller could have typed.
HashValue::HashValue(EaseType e) : value(std::string(NameOf(e))) {}
HashValue::HashValue(LoopType l) : value(std::string(NameOf(l))) {}

Hash::Hash(std::initializer_list<std::pair<std::string_view, HashValue>> entries) {
    // Later duplicates win, even across case: {"Time", 1}, {"time", 2} leaves one entry holding 2.
    for (const auto& [key, v] : entries) Set(key, v);
}

Hash& Hash::Set(std::string_view key, HashValue value) {
    m_values[Lower(key)] = std::move(value.value);
    return *this;
}

void Hash::Remove(std::string_view key) { m_values.erase(Lower(key)); }

// The pointer goes into the table and dies with its entry, so don't keep it past a Remove.
const Variant* Hash::Find(std::string_view key) const {
    auto it = m_values.find(Lower(key));
    return it == m_values.end() ? nullptr : &it->second;
}

std::optional<float> Hash::GetFloat(std::string_view key) const {
    const Variant* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (const float* f = std::get_if<float>(v)) return *f;
    // Ints convert, but a bool or numeric text does not count as a number.
    if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<bool> Hash::GetBool(std::string_view key) const {
    const Variant* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (const bool* b = std::get_if<bool>(v)) return *b;
    if (const int* i = std::get_if<int>(v)) return *i != 0;
    return std::nullopt;
}

std::optional<std::string> Hash::GetString(std::string_view key) const {
    const Variant* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(v)) return *s;
    return std::nullopt;
}

std::optional<Vector3> Hash::GetVector3(std::string_view key) const {
    const Variant* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (const Vector3* p = std::get_if<Vector3>(v)) return *p;
    if (const Vector2* p = std::get_if<Vector2>(v)) return Vector3(p->x, p->y, 0.0f);
    return std::nullopt;
}

Object* Hash::GetObject(std::string_view key) const {
    const Variant* v = Find(key);
    if (v == nullptr) return nullptr;
    // Resolved on each call, so an object destroyed since it was stored gives nullptr, although
    // Has still reports the key.
    if (const ObjectHandle* h = std::get_if<ObjectHandle>(v)) return ObjectTable::Instance().Resolve(*h);
    return nullptr;
}

}  // namespace platform::named
