#include "platform/tween/NamedTweenRegistry.h"

#include <algorithm>

namespace platform::named {

void NamedTweenRegistry::Add(Entry e) {
    Prune();
    m_entries.push_back(std::move(e));
}

bool NamedTweenRegistry::Resolve(tween::TweenRef ref) {
    const auto self = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.ref == ref; });
    if (self == m_entries.end()) return true;
    self->started = true;
    if (self->kind == "timer") return true;
    // Killing a tween may run code that adds entries: what is compared is copied first, and the
    // list is walked by index.
    const Ref<GameObject> go = self->go;
    const std::string kind = self->kind;
    const std::string method = self->method;
    const Hash args = self->args;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& other = m_entries[i];
        if (other.ref == ref || !other.started || other.go != go || other.kind != kind || other.method != method) continue;
        tween::Tween h(other.ref);
        if (!h) continue;
        if (other.args == args) {
            tween::Tween(ref).Kill();
            return false;
        }
        h.Kill();
    }
    return true;
}

void NamedTweenRegistry::Prune() {
    std::erase_if(m_entries, [](const Entry& e) { return !tween::Tween(e.ref); });
}

}  // namespace platform::named
