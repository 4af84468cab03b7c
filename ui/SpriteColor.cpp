/*
 * Keeps a process-wide table that pairs a component type with functions to read and write its
 * colour. Find picks a component whose type has an entry; Get and Set look the entry up again on
 * each call and go through its functions.
 */
#include "ui/SpriteColor.h"

#include <vector>

#include "platform/runtime/GameObject.h"

using namespace platform;

namespace {

struct Entry {
    const TypeInfo* type;
    SpriteColor::Getter get;
    SpriteColor::Setter set;
};

// Kinds are registered once at start-up and stay for the process, like the type registry.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

const Entry* EntryFor(const Component& c) {
    // The earliest registered match wins, so where a type passes IsA for two entries the order of
    // registration decides.
    for (const Entry& e : Entries())
        if (c.GetType().IsA(*e.type)) return &e;
    return nullptr;
}

}  // namespace

void SpriteColor::Register(const TypeInfo& type, Getter get, Setter set) {
    // Registering a type again replaces its functions in place, so it keeps one entry and its
    // position in the search order.
    for (Entry& e : Entries()) {
        if (e.type == &type) {
            e.get = std::move(get);
            e.set = std::move(set);
            return;
        }
    }
    Entries().push_back({&type, std::move(get), std::move(set)});
}

Component* SpriteColor::Find(const GameObject* go) {
    if (!Object::IsAlive(go)) return nullptr;
    for (const auto& c : go->components())
        if (!c->IsDestroyed() && EntryFor(*c) != nullptr) return c.get();
    return nullptr;
}

Color SpriteColor::Get(const Component& sprite) {
    const Entry* e = EntryFor(sprite);
    return e != nullptr ? e->get(sprite) : Color::white();
}

void SpriteColor::Set(Component& sprite, const Color& color) {
    if (const Entry* e = EntryFor(sprite)) e->set(sprite, color);
}
