#pragma once
// The running tweens of the named-argument utility in one world, for replacement and stopping.
// Entries hold tween handles, and the tweens' callbacks find their entry by handle, so nothing
// points into the registry while it changes.

#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"
#include "platform/tween/Hash.h"
#include "platform/tween/TweenHandle.h"

namespace platform::named {

class NamedTweenRegistry final : public WorldSystem {
public:
    explicit NamedTweenRegistry(World&) {}
    static NamedTweenRegistry& Current() { return World::Current().System<NamedTweenRegistry>(); }

    struct Entry {
        tween::TweenRef ref;
        Ref<GameObject> go;
        std::string kind;
        std::string method;
        Hash args;
        bool started = false;
    };

    void Add(Entry e);

    // At the start of the tween `ref`: replace a running tween of the same kind and form, or
    // give way to one with the same arguments. False when it gave way.
    bool Resolve(tween::TweenRef ref);

    template <class Pred>
    int CountWhere(Pred pred) const {
        int n = 0;
        for (const Entry& e : m_entries)
            if (tween::Tween(e.ref) && pred(e)) ++n;
        return n;
    }

    // Kills the live tweens `pred` picks (chosen first, then killed); how many were killed.
    template <class Pred>
    int StopWhere(Pred pred) {
        std::vector<tween::Tween> victims;
        for (const Entry& e : m_entries) {
            tween::Tween h(e.ref);
            if (h && pred(e)) victims.push_back(h);
        }
        int n = 0;
        for (tween::Tween& h : victims) {
            if (!h) continue;
            h.Kill();
            ++n;
        }
        return n;
    }

private:
    void Prune();
    std::vector<Entry> m_entries;
};

}  // namespace platform::named
