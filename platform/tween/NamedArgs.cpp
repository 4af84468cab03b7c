/*
 * Interprets the argument table for the tweens, giving each argument a default when it is missing
 * or of an unusable kind. The functions keep no state. ReadAxes and ResolveAxes work as a pair:
 * the first captures what was asked for, and the second combines it with a current value whenever
 * the goal is needed. CallByName turns callback arguments into messages.
 */
#include "platform/tween/NamedArgs.h"

#include <cctype>

#include "platform/runtime/Component.h"
#include "platform/runtime/Messages.h"

namespace platform::named {

bool SameText(std::string_view a, std::string_view b) {
    // Equal lengths are required first, so that b[i] stays in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Accepts text in any case or the enum's number; anything else, such as a misspelt word, means no
// looping.
LoopType ReadLoop(const Hash& args) {
    const Variant* v = args.Find("looptype");
    if (v == nullptr) return LoopType::None;
    if (const std::string* s = std::get_if<std::string>(v)) {
        if (SameText(*s, "loop")) return LoopType::Loop;
        if (SameText(*s, "pingpong")) return LoopType::PingPong;
        return LoopType::None;
    }
    if (const int* i = std::get_if<int>(v)) {
        if (*i == static_cast<int>(LoopType::Loop)) return LoopType::Loop;
        if (*i == static_cast<int>(LoopType::PingPong)) return LoopType::PingPong;
    }
    return LoopType::None;
}

// Unknown text ends at the fallback, but an unknown number does not: every int other than World's
// reads as Self.
Space ReadSpace(const Hash& args, Space fallback) {
    const Variant* v = args.Find("space");
    if (v == nullptr) return fallback;
    if (const std::string* s = std::get_if<std::string>(v)) {
        if (SameText(*s, "world")) return Space::World;
        if (SameText(*s, "self")) return Space::Self;
    }
    if (const int* i = std::get_if<int>(v)) return *i == static_cast<int>(Space::World) ? Space::World : Space::Self;
    return fallback;
}

bool IsLocal(const Hash& args) { return args.GetBool("islocal").value_or(false); }

float ReadTime(const Hash& args) {
    const float time = args.GetFloat("time").value_or(kDefaultTime);
    return time < 0.0f ? 0.0f : time;
}

// Single axes override the whole: amount (1, 2, 3) with y = 5 gives (1, 5, 3). ResolveAxes ranks
// them the other way round.
Vector3 ReadAmount(const Hash& args, Vector3 fallback) {
    Vector3 amount = args.GetVector3("amount").value_or(fallback);
    if (auto x = args.GetFloat("x")) amount.x = *x;
    if (auto y = args.GetFloat("y")) amount.y = *y;
    if (auto z = args.GetFloat("z")) amount.z = *z;
    return amount;
}

Transform* TransformOf(Object* o) {
    if (o == nullptr) return nullptr;
    if (auto* t = dynamic_cast<Transform*>(o)) return t;
    if (auto* g = dynamic_cast<GameObject*>(o)) return g->transform();
    if (auto* c = dynamic_cast<Component*>(o)) return c->transform();
    return nullptr;
}

GameObject* GameObjectOf(Object* o) {
    if (o == nullptr) return nullptr;
    if (auto* g = dynamic_cast<GameObject*>(o)) return g;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}

// Calls "<prefix>" by name on "<prefix>target" (the tweened object by default).
void CallByName(const Ref<GameObject>& self, const Hash& args, const std::string& prefix) {
    const std::optional<std::string> method = args.GetString(prefix);
    if (!method || method->empty()) return;
    GameObject* target = nullptr;
    // Tests for the key, not for a live object: with prefix "oncomplete", an "oncompletetarget"
    // that resolves to nothing drops the call and does not fall back to the tweened object.
    if (args.Has(prefix + "target")) {
        target = GameObjectOf(args.GetObject(prefix + "target"));
    } else {
        target = self.get();
    }
    // A receiver that is gone, or out of the active hierarchy, gets nothing, as for any message.
    if (target == nullptr || !target->activeInHierarchy()) return;
    if (const Variant* params = args.Find(prefix + "params"))
        SendMessage(target, *method, *params, SendMessageOptions::RequireReceiver);
    else
        SendMessage(target, *method, SendMessageOptions::RequireReceiver);
}

AxisTarget ReadAxes(const Hash& args, const char* wholeKey, Vector3 (*fromTransform)(const Transform&)) {
    AxisTarget t;
    if (const std::optional<Vector3> v = args.GetVector3(wholeKey)) {
        const Vector3 value = *v;
        t.whole = [value] { return std::optional<Vector3>(value); };
    } else if (Transform* tr = TransformOf(args.GetObject(wholeKey))) {
        // A Ref and not a bare pointer, as the transform may be destroyed before the goal is read.
        // Reading inside the lambda follows a moving target; once it is gone the lambda yields
        // nothing.
        Ref<Transform> ref(tr);
        t.whole = [ref, fromTransform]() -> std::optional<Vector3> {
            if (Transform* live = ref.get()) return fromTransform(*live);
            return std::nullopt;
        };
    }
    // Stored even when `whole` is set, because ResolveAxes falls back on them if the transform
    // disappears.
    t.axis[0] = args.GetFloat("x");
    t.axis[1] = args.GetFloat("y");
    t.axis[2] = args.GetFloat("z");
    return t;
}

// A whole value wins outright. Otherwise the given axes replace those of `current`: (1, 2, 3) with
// only x = 9 gives (9, 2, 3), and with no axes at all `current` comes back unchanged.
Vector3 ResolveAxes(const AxisTarget& t, Vector3 current) {
    if (t.whole) {
        if (const std::optional<Vector3> v = t.whole()) return *v;
    }
    for (int i = 0; i < 3; ++i)
        if (t.axis[i]) current[i] = *t.axis[i];
    return current;
}

// ReadLoop must recognise these words, since a LoopType put in a Hash is stored as this text;
// "pingPong" matches because the comparison ignores case.
const char* NameOf(LoopType l) {
    switch (l) {
        case LoopType::None: return "none";
        case LoopType::Loop: return "loop";
        case LoopType::PingPong: return "pingPong";
    }
    return "none";
}

}  // namespace platform::named
