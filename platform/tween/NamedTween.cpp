/*
 * Builds and starts tweens of an object's transform, and plain timers, from a table of arguments.
 * Each public starter checks its object, then has a tween core made: To and From forms head for an
 * end through a getter and setter, By and Add moves and turns feed steps to the transform, and By
 * and Add scaling works out an end from the live scale. Launch applies the shared settings,
 * records the tween in the current world's registry and starts it. Stopping and counting work from
 * those records.
 */
#include "platform/tween/NamedTween.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/NamedArgs.h"
#include "platform/tween/NamedEase.h"
#include "platform/tween/NamedTweenRegistry.h"
#include "platform/tween/TweenFactory.h"
#include "platform/tween/ValueTween.h"

namespace platform::named {

namespace {

// The last step of every form. The settings go on the core before Start takes it over. `kind` and
// `method` together decide which running tweens this one may replace: a "move" of "to" leaves a
// "move" of "by" running.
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

    // The handle is taken while the core is still owned here, and the entry is added before the
    // start, because Resolve looks the tween up by this handle and lets it run without replacing
    // anything when it finds no entry.
    const tween::TweenRef ref = core->ref();
    NamedTweenRegistry::Current().Add(NamedTweenRegistry::Entry{ref, Ref<GameObject>(go), kind, method, args});
    const Ref<GameObject> self(go);
    // Replacement waits for the start, after the delay. When the new tween gives way to one with
    // equal arguments, Resolve has already killed it, and "onstart" must not be called.
    core->OnStart([ref, self, args] {
        if (!NamedTweenRegistry::Current().Resolve(ref)) return;
        CallByName(self, args, "onstart");
    });
    core->OnComplete([self, args] { CallByName(self, args, "oncomplete"); });
    return tween::Start(std::move(core), ReadTime(args));
}

bool Usable(GameObject* go, const char* what) {
    if (Object::IsAlive(go)) return true;
    Log::Error(std::string(what) + ": the target object is missing");
    return false;
}

// Position accessors for the "to" and "from" forms.
struct Accessors {
    tween::LerpChannel<Vector3>::Getter get;
    tween::LerpChannel<Vector3>::Setter set;
};

// The tween lives as long as its object, but the object may swap its transform (for a rect
// transform) while it runs: the accessors hold the transform by handle and leave a gone one alone.
template <class Get, class Set>
Accessors On(Transform* tr, Get get, Set set) {
    const Ref<Transform> ref(tr);
    return {[ref, get] {
                const Transform* live = ref.get();
                return live != nullptr ? get(*live) : Vector3();
            },
            [ref, set](Vector3 v) {
                if (Transform* live = ref.get()) set(*live, v);
            }};
}

Accessors PositionOf(Transform* tr, bool local) {
    if (local) return On(tr, [](const Transform& t) { return t.localPosition(); }, [](Transform& t, Vector3 v) { t.localPosition(v); });
    return On(tr, [](const Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.position(v); });
}
Accessors ScaleOf(Transform* tr) {
    return On(tr, [](const Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 v) { t.localScale(v); });
}
Accessors AnglesOf(Transform* tr, bool local) {
    if (local)
        return On(tr, [](const Transform& t) { return t.localEulerAngles(); },
                  [](Transform& t, Vector3 v) { t.localEulerAngles(v); });
    return On(tr, [](const Transform& t) { return t.eulerAngles(); }, [](Transform& t, Vector3 v) { t.eulerAngles(v); });
}

// To a target worked out when the tween starts; angles go the short way on each axis.
std::unique_ptr<tween::TweenCore> TowardsTarget(Accessors acc, AxisTarget target, bool angles) {
    // Called with the start value, so axes the table leaves out keep it: from (1, 2, 3) with only
    // "y" = 5 the end is (1, 5, 3).
    tween::EndAt<Vector3> end = [target = std::move(target)](const Vector3& start) { return ResolveAxes(target, start); };
    if (angles)
        return std::make_unique<tween::ValueTween<tween::BasicEulerChannel<tween::EndAt<Vector3>>>>(
            std::move(acc.get), std::move(acc.set), std::move(end), true);
    return std::make_unique<tween::ValueTween<tween::LerpChannel<Vector3, tween::EndAt<Vector3>>>>(
        std::move(acc.get), std::move(acc.set), std::move(end));
}

Tween ToForm(GameObject* go, const Hash& args, const char* kind, Accessors acc, const char* wholeKey,
             Vector3 (*fromTransform)(const Transform&), bool angles) {
    return Launch(go, args, kind, "to", TowardsTarget(std::move(acc), ReadAxes(args, wholeKey, fromTransform), angles));
}

// Jumps to the value the table gives now, then tweens back to where the object was.
Tween FromForm(GameObject* go, const Hash& args, const char* kind, Accessors acc, const char* wholeKey,
               Vector3 (*fromTransform)(const Transform&), bool angles) {
    // Read before the jump below, since it fills the axes not given and is also the end of the
    // tween.
    const Vector3 original = acc.get();
    const Vector3 from = ResolveAxes(ReadAxes(args, wholeKey, fromTransform), original);
    // Happens at once, even with a "delay": the object waits at this value until the way back
    // begins.
    acc.set(from);
    // The copy names the original as its one target: an object at (1, 2, 3) with "x" = 10 jumps to
    // (10, 2, 3) and returns to (1, 2, 3). It is registered with this changed table as a "to"
    // form, so it can replace a running To tween of the same kind.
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

// The amount and space are read now, not when the tween starts. The callback adds to wherever the
// transform is, so other motion is kept, and it does nothing once the transform is gone.
Tween Translate(GameObject* go, const Hash& args, const char* method, Space fallback) {
    const Ref<Transform> tr(go->transform());
    const Space space = ReadSpace(args, fallback);
    auto core = std::make_unique<tween::ValueTween<tween::DeltaChannel>>(
        [tr, space](Vector3 d) {
            if (Transform* live = tr.get()) live->Translate(d, space);
        },
        ReadAmount(args));
    return Launch(go, args, "move", method, std::move(core));
}

// Works as Translate does, with the amount turned into degrees first: 0.25 at 360 degrees per unit
// is a turn of 90.
Tween Turn(GameObject* go, const Hash& args, const char* method, float degreesPerUnit) {
    const Ref<Transform> tr(go->transform());
    const Space space = ReadSpace(args, Space::Self);
    auto core = std::make_unique<tween::ValueTween<tween::DeltaChannel>>(
        [tr, space](Vector3 d) {
            if (Transform* live = tr.get()) live->Rotate(d, space);
        },
        ReadAmount(args) * degreesPerUnit);
    return Launch(go, args, "rotate", method, std::move(core));
}

Tween ScaleMath(GameObject* go, const Hash& args, const char* method, bool multiply) {
    Transform* tr = go->transform();
    // The fallback is the value that changes nothing: one for a factor, zero for a sum. With only
    // "x" = 2 the factor is (2, 1, 1), so y and z stay as they are.
    const Vector3 amount = ReadAmount(args, multiply ? Vector3::one() : Vector3());
    // The end is worked out from the scale the tween starts with.
    AxisTarget target;
    const Ref<Transform> ref(tr);
    // From a scale of (2, 2, 2) and 1.5 on each axis, multiplying ends at 3 and adding at 3.5.
    // With the transform gone there is no whole vector, and as no axes are set ResolveAxes keeps
    // the current value.
    target.whole = [ref, amount, multiply]() -> std::optional<Vector3> {
        Transform* live = ref.get();
        if (live == nullptr) return std::nullopt;
        const Vector3 s = live->localScale();
        return multiply ? Vector3::Scale(s, amount) : s + amount;
    };
    auto core = TowardsTarget(ScaleOf(tr), std::move(target), false);
    return Launch(go, args, "scale", method, std::move(core));
}

}  // namespace

Tween MoveTo(GameObject* target, const Hash& args) {
    if (!Usable(target, "MoveTo")) return {};
    return ToForm(target, args, "move", PositionOf(target->transform(), IsLocal(args)), "position", WorldPositionOf, false);
}

// The short form only fills a table, so ease, delay and loop take the defaults of a table without
// those keys.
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

// The last argument of ToForm turns on the short way for each axis: from 350 to 10 degrees it goes
// 20 forward, not 340 back.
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

// The core gets no accessors, so the transform is untouched. Resolve passes timers without
// comparing them, so several with equal arguments run side by side.
Tween Timer(GameObject* target, const Hash& args) {
    if (!Usable(target, "Timer")) return {};
    return Launch(target, args, "timer", "timer", std::make_unique<tween::TimerTween>());
}

// Objects are compared by handle. Tweens still in their delay are stopped too, as they are
// registered at launch; the result counts those killed.
int Stop(GameObject* target) {
    if (target == nullptr) return 0;
    const Ref<GameObject> go(target);
    return NamedTweenRegistry::Current().StopWhere([&](const NamedTweenRegistry::Entry& e) { return e.go == go; });
}

// `kind` is read in any case and covers each form of it: "move" stops MoveTo, MoveFrom, MoveBy and
// MoveAdd tweens alike.
int Stop(GameObject* target, std::string_view kind) {
    if (target == nullptr) return 0;
    const Ref<GameObject> go(target);
    return NamedTweenRegistry::Current().StopWhere(
        [&](const NamedTweenRegistry::Entry& e) { return e.go == go && SameText(e.kind, kind); });
}

// Unlike the kind, the name must match exactly, case included, on whichever object the tween runs.
// An empty name stops nothing, even if a table holds one.
int StopByName(std::string_view name) {
    if (name.empty()) return 0;
    return NamedTweenRegistry::Current().StopWhere([&](const NamedTweenRegistry::Entry& e) {
        const std::optional<std::string> n = e.args.GetString("name");
        return n && *n == name;
    });
}

int StopAll() {
    return NamedTweenRegistry::Current().StopWhere([](const NamedTweenRegistry::Entry&) { return true; });
}

// Entries of finished tweens can stay in the registry until the next Add prunes them, but
// CountWhere skips those whose handle is dead.
int Count(GameObject* target) {
    if (target == nullptr) return 0;
    const Ref<GameObject> go(target);
    return NamedTweenRegistry::Current().CountWhere([&](const NamedTweenRegistry::Entry& e) { return e.go == go; });
}

}  // namespace platform::named
