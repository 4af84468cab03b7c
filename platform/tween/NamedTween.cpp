#include "platform/tween/NamedTween.h"

#include <array>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenFactory.h"
#include "platform/tween/ValueTween.h"

namespace platform::named {

namespace {

struct EaseName {
    const char* name;
    EaseType type;
    tween::Ease core;
};

constexpr std::array<EaseName, 31> kEases{{
    {"linear", EaseType::Linear, tween::Ease::Linear},
    {"easeInQuad", EaseType::EaseInQuad, tween::Ease::InQuad},
    {"easeOutQuad", EaseType::EaseOutQuad, tween::Ease::OutQuad},
    {"easeInOutQuad", EaseType::EaseInOutQuad, tween::Ease::InOutQuad},
    {"easeInCubic", EaseType::EaseInCubic, tween::Ease::InCubic},
    {"easeOutCubic", EaseType::EaseOutCubic, tween::Ease::OutCubic},
    {"easeInOutCubic", EaseType::EaseInOutCubic, tween::Ease::InOutCubic},
    {"easeInQuart", EaseType::EaseInQuart, tween::Ease::InQuart},
    {"easeOutQuart", EaseType::EaseOutQuart, tween::Ease::OutQuart},
    {"easeInOutQuart", EaseType::EaseInOutQuart, tween::Ease::InOutQuart},
    {"easeInQuint", EaseType::EaseInQuint, tween::Ease::InQuint},
    {"easeOutQuint", EaseType::EaseOutQuint, tween::Ease::OutQuint},
    {"easeInOutQuint", EaseType::EaseInOutQuint, tween::Ease::InOutQuint},
    {"easeInSine", EaseType::EaseInSine, tween::Ease::InSine},
    {"easeOutSine", EaseType::EaseOutSine, tween::Ease::OutSine},
    {"easeInOutSine", EaseType::EaseInOutSine, tween::Ease::InOutSine},
    {"easeInExpo", EaseType::EaseInExpo, tween::Ease::InExpo},
    {"easeOutExpo", EaseType::EaseOutExpo, tween::Ease::OutExpo},
    {"easeInOutExpo", EaseType::EaseInOutExpo, tween::Ease::InOutExpo},
    {"easeInCirc", EaseType::EaseInCirc, tween::Ease::InCirc},
    {"easeOutCirc", EaseType::EaseOutCirc, tween::Ease::OutCirc},
    {"easeInOutCirc", EaseType::EaseInOutCirc, tween::Ease::InOutCirc},
    {"easeInBounce", EaseType::EaseInBounce, tween::Ease::InBounce},
    {"easeOutBounce", EaseType::EaseOutBounce, tween::Ease::OutBounce},
    {"easeInOutBounce", EaseType::EaseInOutBounce, tween::Ease::InOutBounce},
    {"easeInBack", EaseType::EaseInBack, tween::Ease::InBack},
    {"easeOutBack", EaseType::EaseOutBack, tween::Ease::OutBack},
    {"easeInOutBack", EaseType::EaseInOutBack, tween::Ease::InOutBack},
    {"easeInElastic", EaseType::EaseInElastic, tween::Ease::InElastic},
    {"easeOutElastic", EaseType::EaseOutElastic, tween::Ease::OutElastic},
    {"easeInOutElastic", EaseType::EaseInOutElastic, tween::Ease::InOutElastic},
}};

constexpr tween::Ease kDefaultEase = tween::Ease::OutExpo;
constexpr float kDefaultTime = 1.0f;

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

tween::Ease ReadEase(const Hash& args, const Object* context) {
    const Variant* v = args.Find("easetype");
    if (v == nullptr) return kDefaultEase;
    if (const std::string* s = std::get_if<std::string>(v)) {
        for (const EaseName& e : kEases)
            if (SameText(*s, e.name)) return e.core;
        Log::Warning("Unknown easetype '" + *s + "'; using easeOutExpo", context);
        return kDefaultEase;
    }
    if (const int* i = std::get_if<int>(v)) {
        for (const EaseName& e : kEases)
            if (static_cast<int>(e.type) == *i) return e.core;
    }
    Log::Warning("Unreadable easetype; using easeOutExpo", context);
    return kDefaultEase;
}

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

// What a kind of tween reads at its start: the target vector with the axes the table names.
struct AxisTarget {
    std::function<std::optional<Vector3>()> whole;  // "position" / "scale" / "rotation"
    std::optional<float> axis[3];                   // "x", "y", "z"
};

AxisTarget ReadAxes(const Hash& args, const char* wholeKey, Vector3 (*fromTransform)(const Transform&)) {
    AxisTarget t;
    if (const std::optional<Vector3> v = args.GetVector3(wholeKey)) {
        const Vector3 value = *v;
        t.whole = [value] { return std::optional<Vector3>(value); };
    } else if (Transform* tr = TransformOf(args.GetObject(wholeKey))) {
        Ref<Transform> ref(tr);
        t.whole = [ref, fromTransform]() -> std::optional<Vector3> {
            if (Transform* live = ref.get()) return fromTransform(*live);
            return std::nullopt;
        };
    }
    t.axis[0] = args.GetFloat("x");
    t.axis[1] = args.GetFloat("y");
    t.axis[2] = args.GetFloat("z");
    return t;
}

Vector3 Resolve(const AxisTarget& t, Vector3 current) {
    if (t.whole) {
        if (const std::optional<Vector3> v = t.whole()) return *v;
    }
    for (int i = 0; i < 3; ++i)
        if (t.axis[i]) current[i] = *t.axis[i];
    return current;
}

// To a target read when the tween starts; angles go the short way on each axis.
class AxisChannel final : public tween::Channel {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;
    AxisChannel(Getter get, Setter set, AxisTarget target, bool angles)
        : m_get(std::move(get)), m_set(std::move(set)), m_target(std::move(target)), m_angles(angles) {}

    void Startup() override {
        m_start = m_get();
        const Vector3 end = Resolve(m_target, m_start);
        if (m_angles) {
            m_change = tween::ShortTurn(m_start, end);
        } else {
            m_change = end - m_start;
        }
    }
    void Apply(float progress, long long loops) override { m_set(m_start + m_change * (progress + static_cast<float>(loops))); }

private:
    Getter m_get;
    Setter m_set;
    AxisTarget m_target;
    bool m_angles;
    Vector3 m_start;
    Vector3 m_change;
};

// Hands out the change since the last step, so the motion adds to whatever else moves the
// object.
class DeltaChannel final : public tween::Channel {
public:
    DeltaChannel(std::function<void(Vector3)> apply, Vector3 amount) : m_apply(std::move(apply)), m_amount(amount) {}
    void Startup() override { m_last = 0.0f; }
    void Apply(float progress, long long loops) override {
        const float total = progress + static_cast<float>(loops);
        const Vector3 delta = m_amount * (total - m_last);
        m_last = total;
        m_apply(delta);
    }

private:
    std::function<void(Vector3)> m_apply;
    Vector3 m_amount;
    float m_last = 0.0f;
};

// Running tweens of the utility in one world, for replacement and stopping.
class NamedTweens final : public WorldSystem {
public:
    explicit NamedTweens(World&) {}

    struct Entry {
        tween::TweenRef ref;
        Ref<GameObject> go;
        std::string kind;
        std::string method;
        Hash args;
        bool started = false;
    };

    Entry& Add(Entry e) {
        Prune();
        m_entries.push_back(std::make_unique<Entry>(std::move(e)));
        return *m_entries.back();
    }
    static Tween HandleOf(const Entry& e) { return Tween(e.ref); }

    // At the start of `self`: replace a running tween of the same kind and form, or give way
    // to one with the same arguments. False when `self` gave way.
    bool Resolve(Entry& self) {
        self.started = true;
        if (self.kind == "timer") return true;
        for (auto& other : m_entries) {
            if (other.get() == &self || !other->started || other->go != self.go || other->kind != self.kind ||
                other->method != self.method)
                continue;
            Tween h = HandleOf(*other);
            if (!h) continue;
            if (other->args == self.args) {
                HandleOf(self).Kill();
                return false;
            }
            h.Kill();
        }
        return true;
    }

    template <class Pred>
    int CountWhere(Pred pred) const {
        int n = 0;
        for (const auto& e : m_entries)
            if (HandleOf(*e) && pred(*e)) ++n;
        return n;
    }

    template <class Pred>
    int StopWhere(Pred pred) {
        int n = 0;
        std::vector<Tween> victims;
        for (auto& e : m_entries) {
            Tween h = HandleOf(*e);
            if (h && pred(*e)) victims.push_back(h);
        }
        for (Tween& h : victims) {
            if (!h) continue;
            h.Kill();
            ++n;
        }
        return n;
    }

private:
    void Prune() {
        std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return !HandleOf(*e); });
    }
    std::vector<std::unique_ptr<Entry>> m_entries;
};

NamedTweens& Registry() { return World::Current().System<NamedTweens>(); }

Tween Launch(GameObject* go, const Hash& args, const char* kind, const char* method, std::unique_ptr<tween::TweenCore> core) {
    core->target(go);
    core->id(tween::TweenId(kind));
    core->ease(tween::EaseSpec(ReadEase(args, go)));
    core->delay(args.GetFloat("delay").value_or(0.0f));
    switch (ReadLoop(args)) {
        case LoopType::None: core->SetLoops(1, tween::LoopType::Restart); break;
        case LoopType::Loop: core->SetLoops(-1, tween::LoopType::Restart); break;
        case LoopType::PingPong: core->SetLoops(-1, tween::LoopType::Yoyo); break;
    }
    core->ignoreTimeScale(args.GetBool("ignoretimescale").value_or(false));
    if (std::optional<std::string> name = args.GetString("name")) core->name(*name);

    NamedTweens::Entry& entry = Registry().Add(NamedTweens::Entry{core->ref(), Ref<GameObject>(go), kind, method, args});
    NamedTweens::Entry* e = &entry;  // entries are stable: held by pointer, removed once dead
    const Ref<GameObject> self(go);
    core->OnStart([e, self, args] {
        if (!Registry().Resolve(*e)) return;
        CallByName(self, args, "onstart");
    });
    core->OnComplete([self, args] { CallByName(self, args, "oncomplete"); });
    float time = args.GetFloat("time").value_or(kDefaultTime);
    if (time < 0.0f) time = 0.0f;
    return tween::Start(std::move(core), time);
}

bool Usable(GameObject* go, const char* what) {
    if (Object::IsAlive(go)) return true;
    Log::Error(std::string(what) + ": the target object is missing");
    return false;
}

bool IsLocal(const Hash& args) { return args.GetBool("islocal").value_or(false); }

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

// Position accessors for the "to" and "from" forms.
struct Accessors {
    AxisChannel::Getter get;
    AxisChannel::Setter set;
};

Accessors PositionOf(Transform* tr, bool local) {
    if (local) return {[tr] { return tr->localPosition(); }, [tr](Vector3 v) { tr->localPosition(v); }};
    return {[tr] { return tr->position(); }, [tr](Vector3 v) { tr->position(v); }};
}
Accessors ScaleOf(Transform* tr) { return {[tr] { return tr->localScale(); }, [tr](Vector3 v) { tr->localScale(v); }}; }
Accessors AnglesOf(Transform* tr, bool local) {
    if (local) return {[tr] { return tr->localEulerAngles(); }, [tr](Vector3 v) { tr->localEulerAngles(v); }};
    return {[tr] { return tr->eulerAngles(); }, [tr](Vector3 v) { tr->eulerAngles(v); }};
}

Tween ToForm(GameObject* go, const Hash& args, const char* kind, Accessors acc, const char* wholeKey,
             Vector3 (*fromTransform)(const Transform&), bool angles) {
    auto core = std::make_unique<tween::ValueTween<AxisChannel>>(acc.get, acc.set, ReadAxes(args, wholeKey, fromTransform), angles);
    return Launch(go, args, kind, "to", std::move(core));
}

// Jumps to the value the table gives now, then tweens back to where the object was.
Tween FromForm(GameObject* go, const Hash& args, const char* kind, Accessors acc, const char* wholeKey,
               Vector3 (*fromTransform)(const Transform&), bool angles) {
    const Vector3 original = acc.get();
    const Vector3 from = Resolve(ReadAxes(args, wholeKey, fromTransform), original);
    acc.set(from);
    Hash back = args;
    back.Remove("x");
    back.Remove("y");
    back.Remove("z");
    back.Set(wholeKey, original);
    return ToForm(go, back, kind, std::move(acc), wholeKey, fromTransform, angles);
}

Vector3 WorldPositionOf(const Transform& t) { return t.position(); }
Vector3 LocalScaleOf(const Transform& t) { return t.localScale(); }
Vector3 AnglesOfTransform(const Transform& t) { return t.eulerAngles(); }

Vector3 Amount(const Hash& args) {
    Vector3 amount = args.GetVector3("amount").value_or(Vector3());
    if (auto x = args.GetFloat("x")) amount.x = *x;
    if (auto y = args.GetFloat("y")) amount.y = *y;
    if (auto z = args.GetFloat("z")) amount.z = *z;
    return amount;
}

Tween Translate(GameObject* go, const Hash& args, const char* method, Space fallback) {
    Transform* tr = go->transform();
    const Space space = ReadSpace(args, fallback);
    auto core = std::make_unique<tween::ValueTween<DeltaChannel>>([tr, space](Vector3 d) { tr->Translate(d, space); },
                                                                  Amount(args));
    return Launch(go, args, "move", method, std::move(core));
}

Tween Turn(GameObject* go, const Hash& args, const char* method, float degreesPerUnit) {
    Transform* tr = go->transform();
    const Space space = ReadSpace(args, Space::Self);
    auto core = std::make_unique<tween::ValueTween<DeltaChannel>>([tr, space](Vector3 d) { tr->Rotate(d, space); },
                                                                  Amount(args) * degreesPerUnit);
    return Launch(go, args, "rotate", method, std::move(core));
}

Tween ScaleMath(GameObject* go, const Hash& args, const char* method, bool multiply) {
    Transform* tr = go->transform();
    Vector3 amount = args.GetVector3("amount").value_or(multiply ? Vector3::one() : Vector3());
    if (auto x = args.GetFloat("x")) amount.x = *x;
    if (auto y = args.GetFloat("y")) amount.y = *y;
    if (auto z = args.GetFloat("z")) amount.z = *z;
    // The end is worked out from the scale the tween starts with.
    AxisTarget target;
    const Ref<Transform> ref(tr);
    target.whole = [ref, amount, multiply]() -> std::optional<Vector3> {
        Transform* live = ref.get();
        if (live == nullptr) return std::nullopt;
        const Vector3 s = live->localScale();
        return multiply ? Vector3::Scale(s, amount) : s + amount;
    };
    auto core = std::make_unique<tween::ValueTween<AxisChannel>>([tr] { return tr->localScale(); },
                                                                 [tr](Vector3 v) { tr->localScale(v); },
                                                                 std::move(target), false);
    return Launch(go, args, "scale", method, std::move(core));
}

}  // namespace

const char* NameOf(EaseType e) {
    for (const EaseName& n : kEases)
        if (n.type == e) return n.name;
    return "easeOutExpo";
}

const char* NameOf(LoopType l) {
    switch (l) {
        case LoopType::None: return "none";
        case LoopType::Loop: return "loop";
        case LoopType::PingPong: return "pingPong";
    }
    return "none";
}

Tween MoveTo(GameObject* target, const Hash& args) {
    if (!Usable(target, "MoveTo")) return {};
    return ToForm(target, args, "move", PositionOf(target->transform(), IsLocal(args)), "position", WorldPositionOf, false);
}

Tween MoveTo(GameObject* target, const Vector3& position, float time) {
    return MoveTo(target, Hash{{"position", position}, {"time", time}});
}

Tween MoveFrom(GameObject* target, const Hash& args) {
    if (!Usable(target, "MoveFrom")) return {};
    return FromForm(target, args, "move", PositionOf(target->transform(), IsLocal(args)), "position", WorldPositionOf,
                    false);
}

Tween MoveBy(GameObject* target, const Hash& args) {
    if (!Usable(target, "MoveBy")) return {};
    return Translate(target, args, "by", Space::Self);
}

Tween MoveBy(GameObject* target, const Vector3& amount, float time) {
    return MoveBy(target, Hash{{"amount", amount}, {"time", time}});
}

Tween MoveAdd(GameObject* target, const Hash& args) {
    if (!Usable(target, "MoveAdd")) return {};
    return Translate(target, args, "add", Space::World);
}

Tween ScaleTo(GameObject* target, const Hash& args) {
    if (!Usable(target, "ScaleTo")) return {};
    return ToForm(target, args, "scale", ScaleOf(target->transform()), "scale", LocalScaleOf, false);
}

Tween ScaleTo(GameObject* target, const Vector3& scale, float time) {
    return ScaleTo(target, Hash{{"scale", scale}, {"time", time}});
}

Tween ScaleFrom(GameObject* target, const Hash& args) {
    if (!Usable(target, "ScaleFrom")) return {};
    return FromForm(target, args, "scale", ScaleOf(target->transform()), "scale", LocalScaleOf, false);
}

Tween ScaleBy(GameObject* target, const Hash& args) {
    if (!Usable(target, "ScaleBy")) return {};
    return ScaleMath(target, args, "by", true);
}

Tween ScaleAdd(GameObject* target, const Hash& args) {
    if (!Usable(target, "ScaleAdd")) return {};
    return ScaleMath(target, args, "add", false);
}

Tween RotateTo(GameObject* target, const Hash& args) {
    if (!Usable(target, "RotateTo")) return {};
    return ToForm(target, args, "rotate", AnglesOf(target->transform(), IsLocal(args)), "rotation", AnglesOfTransform,
                  true);
}

Tween RotateTo(GameObject* target, const Vector3& rotation, float time) {
    return RotateTo(target, Hash{{"rotation", rotation}, {"time", time}});
}

Tween RotateFrom(GameObject* target, const Hash& args) {
    if (!Usable(target, "RotateFrom")) return {};
    return FromForm(target, args, "rotate", AnglesOf(target->transform(), IsLocal(args)), "rotation", AnglesOfTransform,
                    true);
}

Tween RotateBy(GameObject* target, const Hash& args) {
    if (!Usable(target, "RotateBy")) return {};
    return Turn(target, args, "by", 360.0f);
}

Tween RotateAdd(GameObject* target, const Hash& args) {
    if (!Usable(target, "RotateAdd")) return {};
    return Turn(target, args, "add", 1.0f);
}

Tween Timer(GameObject* target, const Hash& args) {
    if (!Usable(target, "Timer")) return {};
    return Launch(target, args, "timer", "timer", std::make_unique<tween::TimerTween>());
}

int Stop(GameObject* target) {
    if (target == nullptr) return 0;
    const Ref<GameObject> go(target);
    return Registry().StopWhere([&](const NamedTweens::Entry& e) { return e.go == go; });
}

int Stop(GameObject* target, std::string_view kind) {
    if (target == nullptr) return 0;
    const Ref<GameObject> go(target);
    return Registry().StopWhere([&](const NamedTweens::Entry& e) { return e.go == go && SameText(e.kind, kind); });
}

int StopByName(std::string_view name) {
    if (name.empty()) return 0;
    return Registry().StopWhere([&](const NamedTweens::Entry& e) {
        const std::optional<std::string> n = e.args.GetString("name");
        return n && *n == name;
    });
}

int StopAll() {
    return Registry().StopWhere([](const NamedTweens::Entry&) { return true; });
}

int Count(GameObject* target) {
    if (target == nullptr) return 0;
    const Ref<GameObject> go(target);
    return Registry().CountWhere([&](const NamedTweens::Entry& e) { return e.go == go; });
}

}  // namespace platform::named
