/*
 * Stores type and enum descriptions and answers lookups by name or by C++ type. TypeRegistry::Add
 * creates a TypeInfo once per C++ type and links it to its base, and the TypeInfo queries follow
 * those links from derived to base. The vectors of unique_ptr own the descriptions while the maps
 * hold plain pointers into them, so entries must stay for the registry's lifetime. Repeating a
 * registration is harmless, but a conflicting name logs an error and aborts.
 */
#include "platform/runtime/TypeRegistry.h"

#include <cstdlib>

#include "platform/base/Log.h"

namespace platform {

const std::string& TypeNameOf(const TypeInfo& type) { return type.name(); }

// When several names share a value, the first declared wins: with A=0 and B=0, NameOf(0) gives
// "A".
const std::string* EnumInfo::NameOf(int value) const {
    for (auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

// Returns a pointer so that a legitimate value of 0 differs from an unknown name, which gives
// null. Matching is exact, including case.
const int* EnumInfo::ValueOf(std::string_view n) const {
    for (auto& [name, v] : values)
        if (name == n) return &v;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough because Add keeps a single TypeInfo per C++ type.
    for (const TypeInfo* t = this; t != nullptr; t = t->m_base)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->m_base)
        if (t->m_name == typeName || t->m_shortName == typeName) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->m_base)
        for (auto& f : t->m_fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->m_base)
        for (auto& m : t->m_methods)
            if (m.name == n) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t != nullptr; t = t->m_base) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    // The chain was gathered derived first, so it is walked backwards. An overriding field also
    // takes the later position: base fields a, b and a derived a come out as b, then the derived
    // a.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->m_fields) {
            // A derived field of the same name replaces the base's.
            std::erase_if(out, [&](const FieldInfo* e) { return e->name == f.name; });
            out.push_back(&f);
        }
    return out;
}

bool TypeInfo::Claim(const std::string& n, const std::string& binding, bool method) const {
    // Yields -1 for a free name, 0 for the same binding and 1 for a different one. Only this
    // type's own lists are searched, so a derived type may reuse a base's name, and a field and a
    // method may share one.
    auto clash = [&](const auto& list) -> int {
        for (auto& e : list)
            if (e.name == n) return e.binding == binding ? 0 : 1;
        return -1;
    };
    const int found = method ? clash(m_methods) : clash(m_fields);
    if (found < 0) return true;
    if (found == 0) return false;
    Log::Error("Type registry: " + m_name + " already has a " + (method ? "method" : "field") + " named \"" + n + "\"");
    std::abort();
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on first use, so types that declare themselves during static initialisation find it
    // ready whatever the order of source files.
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string_view name, const TypeInfo* base, std::type_index cpp) {
    // For a known C++ type the first registration stands, and the name and base passed now are
    // ignored.
    if (auto it = m_byCpp.find(cpp); it != m_byCpp.end()) return *it->second;
    std::string key(name);
    if (m_byName.count(key) != 0) {
        // Two C++ types under one name would make every by-name lookup a coin toss.
        Log::Error("Type registry: the name \"" + key + "\" is already taken by another type");
        std::abort();
    }
    // The constructor is private and open to this class as a friend; std::make_unique could not
    // call it.
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(key, base, cpp));
    // Cuts after the last dot or colon: in "ui::Panel" that is index 3, leaving "Panel". Without a
    // separator the short name equals the full one.
    auto dot = key.find_last_of(".:");
    info->m_shortName = dot == std::string::npos ? key : key.substr(dot + 1);
    TypeInfo& ref = *info;
    m_byName.emplace(key, &ref);
    m_byShortName.emplace(ref.m_shortName, &ref);  // the first keeps the short name
    m_byCpp.emplace(cpp, &ref);
    // Growth of m_types moves the unique_ptrs, not the TypeInfo objects, so ref and the map
    // pointers stay valid.
    m_types.push_back(std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    std::string key(name);
    if (auto it = m_byName.find(key); it != m_byName.end()) return it->second;
    if (auto it = m_byShortName.find(key); it != m_byShortName.end()) return it->second;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index cpp) const {
    auto it = m_byCpp.find(cpp);
    return it == m_byCpp.end() ? nullptr : it->second;
}

// Types come in registration order, with a base ahead of its derived types because Declare
// resolves the base before calling Add.
std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : m_types) out.push_back(t.get());
    return out;
}

void TypeRegistry::AddEnum(std::type_index cpp, std::string name, std::vector<std::pair<std::string, int>> values) {
    // A second registration of the same C++ enum is dropped, even if its name or values differ.
    if (m_enumByCpp.count(cpp) != 0) return;
    if (m_enumByName.count(name) != 0) {
        Log::Error("Type registry: the enum name \"" + name + "\" is already taken");
        std::abort();
    }
    auto info = std::make_unique<EnumInfo>();
    info->name = std::move(name);
    info->values = std::move(values);
    m_enumByCpp.emplace(cpp, info.get());
    // The key is read from info->name because the name parameter has already been moved from.
    m_enumByName.emplace(info->name, info.get());
    m_enums.push_back(std::move(info));
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index cpp) const {
    auto it = m_enumByCpp.find(cpp);
    return it == m_enumByCpp.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    auto it = m_enumByName.find(std::string(name));
    return it == m_enumByName.end() ? nullptr : it->second;
}

}  // namespace platform
