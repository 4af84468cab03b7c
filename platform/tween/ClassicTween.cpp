/*
 * Builds one tween out of many named properties: Make walks the Params, asks MakeChannel for a
 * channel per property, copies the shared settings onto the tween and hands it to tween::Start.
 * MakeChannel looks first in a process-wide table of accessors, climbing the target's base types,
 * and then among the type's reflected fields. The Transform entries join that table on the first
 * lookup, so FindProperty is the way in for reading it. Killing, completing and querying keep no
 * state here and go straight to the current TweenSystem.
 */
#include "platform/tween/ClassicTween.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Serialization.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/tween/TweenFactory.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/ValueTween.h"

namespace platform::classic {

namespace {

using Kind = PropertyAccess::Kind;

// A function-local static, so another file's static initialiser can register properties before
// this file's own globals are set up. Keys compare TypeInfo by address, and map nodes stay put, so
// pointers handed out by FindProperty survive later insertions.
std::map<std::pair<const TypeInfo*, std::string>, PropertyAccess, std::less<>>& Table() {
    static std::map<std::pair<const TypeInfo*, std::string>, PropertyAccess, std::less<>> table;
    return table;
}

// The unchecked casts hold because these entries are registered under Transform's own type and
// found only by walking up from the target's type. std::get throws on another alternative, so
// callers must match the value to `kind` first, as MakeChannel does.
PropertyAccess TransformVector(Vector3 (*get)(const Transform&), void (*set)(Transform&, const Vector3&)) {
    PropertyAccess a;
    a.kind = Kind::Vector3;
    a.get = [get](Object& o) { return Params::Value(get(static_cast<Transform&>(o))); };
    a.set = [set](Object& o, const Params::Value& v) { set(static_cast<Transform&>(o), std::get<Vector3>(v)); };
    return a;
}

// Offers the same rotation twice, as a quaternion and as Euler angles. MakeChannel picks the pair
// by the type of the end value, so both pairs must address the same space, local or world.
PropertyAccess TransformRotation(bool local) {
    PropertyAccess a;
    a.kind = Kind::Quaternion;
    if (local) {
        a.get = [](Object& o) { return Params::Value(static_cast<Transform&>(o).localRotation()); };
        a.set = [](Object& o, const Params::Value& v) { static_cast<Transform&>(o).localRotation(std::get<Quaternion>(v)); };
        a.getEuler = [](Object& o) { return static_cast<Transform&>(o).localEulerAngles(); };
        a.setEuler = [](Object& o, const Vector3& e) { static_cast<Transform&>(o).localEulerAngles(e); };
    } else {
        a.get = [](Object& o) { return Params::Value(static_cast<Transform&>(o).rotation()); };
        a.set = [](Object& o, const Params::Value& v) { static_cast<Transform&>(o).rotation(std::get<Quaternion>(v)); };
        a.getEuler = [](Object& o) { return static_cast<Transform&>(o).eulerAngles(); };
        a.setEuler = [](Object& o, const Vector3& e) { static_cast<Transform&>(o).eulerAngles(e); };
    }
    return a;
}

// Runs its body once, on the first FindProperty. AddProperty does not call it, so a Transform
// property registered under one of these names before that first lookup is replaced by the
// built-in, while one registered later replaces the built-in.
void EnsureBuiltins() {
    static bool done = false;
    if (done) return;
    done = true;
    const TypeInfo& tr = Transform::StaticType();
    Tweens::AddProperty(tr, "position", TransformVector([](const Transform& t) { return t.position(); },
                                                        [](Transform& t, const Vector3& v) { t.position(v); }));
    Tweens::AddProperty(tr, "localPosition", TransformVector([](const Transform& t) { return t.localPosition(); },
                                                             [](Transform& t, const Vector3& v) { t.localPosition(v); }));
    Tweens::AddProperty(tr, "localScale", TransformVector([](const Transform& t) { return t.localScale(); },
                                                          [](Transform& t, const Vector3& v) { t.localScale(v); }));
    // Registered as a plain Vector3, so it runs through LerpChannel<Vector3>; only the two
    // Quaternion entries below reach EulerChannel and its per-axis short way.
    Tweens::AddProperty(tr, "eulerAngles", TransformVector([](const Transform& t) { return t.eulerAngles(); },
                                                           [](Transform& t, const Vector3& v) { t.eulerAngles(v); }));
    Tweens::AddProperty(tr, "localEulerAngles",
                        TransformVector([](const Transform& t) { return t.localEulerAngles(); },
                                        [](Transform& t, const Vector3& v) { t.localEulerAngles(v); }));
    Tweens::AddProperty(tr, "rotation", TransformRotation(false));
    Tweens::AddProperty(tr, "localRotation", TransformRotation(true));
}

// The names must stay in the order of the alternatives of Params::Value, since the variant's index
// picks one. An index past the end gives "value" instead of reading outside the array.
const char* KindName(std::size_t valueIndex) {
    static const char* names[] = {"float", "Vector2", "Vector3", "Vector4", "Color", "Quaternion"};
    return valueIndex < 6 ? names[valueIndex] : "value";
}

template <class V>
std::unique_ptr<tween::Channel> LerpFromAccess(Object* target, const PropertyAccess& a, const V& end) {
    // The accessors are copied into the channel, so replacing the table entry later does not
    // change a running tween. The target is held as a bare pointer.
    return std::make_unique<tween::LerpChannel<V>>([target, get = a.get] { return std::get<V>(get(*target)); },
                                                   [target, set = a.set](V v) { set(*target, Params::Value(v)); }, end);
}

// A serialised field or property of the target's type, read and written through its codec.
template <class V>
std::unique_ptr<tween::Channel> LerpFromField(Object* target, const FieldInfo& field, const V& end) {
    // A trial read decides whether the field can hold a V: its present value is encoded and then
    // decoded as V. Failure gives nullptr, which Make reports as a property it could not find.
    SerializeContext probe;
    V current{};
    if (!JsonCodec<V>::Read(field.write(*target, probe), current, probe)) return nullptr;
    const FieldInfo* f = &field;  // fields live in the registry for the whole run
    auto get = [target, f] {
        SerializeContext ctx;
        V v{};
        JsonCodec<V>::Read(f->write(*target, ctx), v, ctx);
        return v;
    };
    // The directions are named from the field's side: `write` gives out the field's value and
    // `read` takes a new one in. Hence the setter calls `read`, and the getter above calls
    // `write`.
    auto set = [target, f](V v) {
        SerializeContext ctx;
        f->read(*target, JsonCodec<V>::Write(v, ctx), ctx);
    };
    if constexpr (std::is_same_v<V, Quaternion>) return std::make_unique<tween::SlerpChannel>(get, set, end);
    else return std::make_unique<tween::LerpChannel<V>>(get, set, end);
}

// A registered property wins over a serialised field of the same name, and a value of the wrong
// kind for it yields nullptr without trying the field. The caller must pass a live target.
std::unique_ptr<tween::Channel> MakeChannel(Object* target, const Params::Property& prop) {
    if (const PropertyAccess* a = Tweens::FindProperty(target->GetType(), prop.name)) {
        if (a->kind == Kind::Quaternion) {
            if (const auto* q = std::get_if<Quaternion>(&prop.value)) {
                return std::make_unique<tween::SlerpChannel>(
                    [target, get = a->get] { return std::get<Quaternion>(get(*target)); },
                    [target, set = a->set](Quaternion v) { set(*target, Params::Value(v)); }, *q);
            }
            if (const auto* e = std::get_if<Vector3>(&prop.value)) {
                tween::EulerChannel::Getter get;
                tween::EulerChannel::Setter set;
                // With its own Euler accessors the property is read back in angles, so no angles
                // have to be derived from a quaternion on the way. `setEuler` is taken to be
                // present whenever `getEuler` is.
                if (a->getEuler) {
                    get = [target, g = a->getEuler] { return g(*target); };
                    set = [target, s = a->setEuler](Vector3 v) { s(*target, v); };
                } else {
                    // Without them the angles are derived from the quaternion on each read and
                    // turned back into one on each write.
                    get = [target, g = a->get] { return std::get<Quaternion>(g(*target)).eulerAngles(); };
                    set = [target, s = a->set](Vector3 v) { s(*target, Params::Value(Quaternion::Euler(v))); };
                }
                // To angles: each axis the short way. By angles (relative): as written, so a
                // turn by 180 twice is a full turn.
                return std::make_unique<tween::EulerChannel>(std::move(get), std::move(set), *e, true);
            }
            return nullptr;
        }
        // Kind and Params::Value must list their types in the same order, because the enum is
        // compared with the variant index. A Vector3 property (2) given a Color (4) is refused
        // here, before std::get could throw.
        if (static_cast<std::size_t>(a->kind) != prop.value.index()) return nullptr;
        return std::visit(
            [&](const auto& end) -> std::unique_ptr<tween::Channel> {
                using V = std::decay_t<decltype(end)>;
                // std::visit compiles this lambda for every alternative, so the Quaternion case
                // needs a branch although the checks above keep it from being reached at run time.
                if constexpr (std::is_same_v<V, Quaternion>) return nullptr;
                else return LerpFromAccess<V>(target, *a, end);
            },
            prop.value);
    }
    const FieldInfo* field = target->GetType().FindField(prop.name);
    if (field == nullptr) return nullptr;
    return std::visit(
        [&](const auto& end) -> std::unique_ptr<tween::Channel> {
            using V = std::decay_t<decltype(end)>;
            // There is no index check on this path; the trial read in LerpFromField decides
            // whether the kinds agree.
            return LerpFromField<V>(target, *field, end);
        },
        prop.value);
}

// TimeScaleIndependentUpdate lands in the default, as it ticks in the normal update; Make carries
// its other half over through ignoreTimeScale.
tween::UpdateType CoreUpdate(UpdateType u) {
    switch (u) {
        case UpdateType::LateUpdate: return tween::UpdateType::Late;
        case UpdateType::FixedUpdate: return tween::UpdateType::Fixed;
        default: return tween::UpdateType::Normal;
    }
}

}  // namespace

// Registering the same type and name again overwrites the entry in place, so a pointer obtained
// earlier from FindProperty then sees the new accessors.
void Tweens::AddProperty(const TypeInfo& type, const std::string& name, PropertyAccess access) {
    Table()[{&type, name}] = std::move(access);
}

// The walk starts at the target's own type, so an entry on a derived type hides one of the same
// name on its base. Null means no type in the chain has it.
const PropertyAccess* Tweens::FindProperty(const TypeInfo& type, std::string_view name) {
    EnsureBuiltins();
    auto& table = Table();
    for (const TypeInfo* t = &type; t != nullptr; t = t->base()) {
        auto it = table.find(std::pair<const TypeInfo*, std::string>(t, std::string(name)));
        if (it != table.end()) return &it->second;
    }
    return nullptr;
}

tween::Tween Tweens::Make(Object* target, float duration, const Params& params, bool from) {
    // Has to come first, since everything below dereferences the target. The caller gets a default
    // Tween handle back.
    if (!Object::IsAlive(target)) {
        Log::Error("Cannot tween a missing object");
        return {};
    }
    auto tw = std::make_unique<tween::MultiValueTween>();
    for (const Params::Property& prop : params.properties()) {
        std::unique_ptr<tween::Channel> channel = MakeChannel(target, prop);
        if (!channel) {
            Log::Error("Tween property '" + prop.name + "' (" + KindName(prop.value.index()) + ") not found on " +
                           target->GetType().name(),
                       target);
            // One bad property does not cancel the others: with three given and one misspelt, the
            // tween runs on two.
            continue;
        }
        channel->SetRelative(prop.relative);
        // Applied during the call, before the delay is even set, so a delayed From shows its
        // starting values at once and not when the delay ends.
        if (from) channel->ApplyFrom(prop.relative);
        tw->Add(std::move(channel));
    }
    if (tw->empty()) return {};
    // This ties the tween to the object; without it Kill(target) and IsTweening(target) would have
    // nothing to match.
    tw->target(target);
    tw->ease(params.ease());
    tw->delay(params.delay());
    tw->SetLoops(params.loops(), ToCoreLoopType(params.loopType()));
    tw->SetUpdateType(CoreUpdate(params.updateType()));
    tw->ignoreTimeScale(params.updateType() == UpdateType::TimeScaleIndependentUpdate);
    tw->id(params.id());
    tw->autoKill(params.autoKill());
    tw->OnStart(params.onStart());
    tw->OnUpdate(params.onUpdate());
    tw->OnStepComplete(params.onStepComplete());
    tw->OnComplete(params.onComplete());
    // Start takes ownership, leaving `tw` null, so every setting has to be made above this line.
    return tween::Start(std::move(tw), duration);
}

tween::Tween Tweens::To(Object* target, float duration, const Params& params) { return Make(target, duration, params, false); }

tween::Tween Tweens::From(Object* target, float duration, const Params& params) {
    return Make(target, duration, params, true);
}

// These do not filter by who made the tween: what they reach is decided by the TweenSystem, not
// limited to tweens made through Make.
int Tweens::Kill(const Object* target) { return tween::TweenSystem::Current().KillTarget(target); }
int Tweens::Kill(const tween::TweenId& id) { return tween::TweenSystem::Current().KillId(id); }
int Tweens::KillAll() { return tween::TweenSystem::Current().KillAll(); }
int Tweens::Complete(const Object* target) { return tween::TweenSystem::Current().CompleteTarget(target); }
bool Tweens::IsTweening(const Object* target) { return tween::TweenSystem::Current().IsTweening(target); }

}  // namespace platform::classic
