/*
 * Gives the type registry a text name for each listed value of the tween enums, once per process.
 * The sequence engine's enums take the bare type names, while the older engine's and the
 * named-argument utility's carry a prefix, because their type names would otherwise collide. Ease
 * tables take their numbers from the enumerators, whereas the loop, update and rotation tables
 * spell them as literals, which must be kept in step with the enum declarations by hand.
 */
#include "platform/tween/TweenTypes.h"

#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/tween/ClassicParams.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NamedTween.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/TweenEnums.h"

namespace platform {

// The runtime types are registered ahead of the guard, so that call is repeated every time and has
// to tolerate it.
void RegisterTweenTypes() {
    RegisterRuntimeTypes();
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that comes back here during registration returns at
    // once instead of registering twice.
    done = true;
    auto& r = TypeRegistry::Instance();
    using tween::Ease;
    // Reordering Ease can't detach a name from its value here, but a new enumerator stays unknown
    // to the registry until it is added to this list.
    r.Enum<Ease>("Ease", {{"Linear", int(Ease::Linear)},
                          {"InSine", int(Ease::InSine)},         {"OutSine", int(Ease::OutSine)},
                          {"InOutSine", int(Ease::InOutSine)},   {"InQuad", int(Ease::InQuad)},
                          {"OutQuad", int(Ease::OutQuad)},       {"InOutQuad", int(Ease::InOutQuad)},
                          {"InCubic", int(Ease::InCubic)},       {"OutCubic", int(Ease::OutCubic)},
                          {"InOutCubic", int(Ease::InOutCubic)}, {"InQuart", int(Ease::InQuart)},
                          {"OutQuart", int(Ease::OutQuart)},     {"InOutQuart", int(Ease::InOutQuart)},
                          {"InQuint", int(Ease::InQuint)},       {"OutQuint", int(Ease::OutQuint)},
                          {"InOutQuint", int(Ease::InOutQuint)}, {"InExpo", int(Ease::InExpo)},
                          {"OutExpo", int(Ease::OutExpo)},       {"InOutExpo", int(Ease::InOutExpo)},
                          {"InCirc", int(Ease::InCirc)},         {"OutCirc", int(Ease::OutCirc)},
                          {"InOutCirc", int(Ease::InOutCirc)},   {"InElastic", int(Ease::InElastic)},
                          {"OutElastic", int(Ease::OutElastic)}, {"InOutElastic", int(Ease::InOutElastic)},
                          {"InBack", int(Ease::InBack)},         {"OutBack", int(Ease::OutBack)},
                          {"InOutBack", int(Ease::InOutBack)},   {"InBounce", int(Ease::InBounce)},
                          {"OutBounce", int(Ease::OutBounce)},   {"InOutBounce", int(Ease::InOutBounce)}});
    // The sequence engine's loop kinds; the fourth core kind belongs to the older engine.
    r.Enum<tween::LoopType>("LoopType", {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
    // TweenSystem uses the same numbers to index its three root lists, so a further kind needs
    // another list there as well as an entry here.
    r.Enum<tween::UpdateType>("UpdateType", {{"Normal", 0}, {"Late", 1}, {"Fixed", 2}});
    r.Enum<seq::RotateMode>("RotateMode", {{"Fast", 0}, {"FastBeyond360", 1}, {"WorldAxisAdd", 2}, {"LocalAxisAdd", 3}});

    // The older engine's enums keep their own names ("EaseOutQuad", "YoyoInverse", ...).
    using classic::EaseType;
    // The type name is what keeps the tables apart: "Linear" appears in both, while "InQuad" is
    // found only under Ease and "EaseInQuad" only here.
    r.Enum<EaseType>("Classic.EaseType",
                     {{"Linear", int(EaseType::Linear)},
                      {"EaseInSine", int(EaseType::EaseInSine)},         {"EaseOutSine", int(EaseType::EaseOutSine)},
                      {"EaseInOutSine", int(EaseType::EaseInOutSine)},   {"EaseInQuad", int(EaseType::EaseInQuad)},
                      {"EaseOutQuad", int(EaseType::EaseOutQuad)},       {"EaseInOutQuad", int(EaseType::EaseInOutQuad)},
                      {"EaseInCubic", int(EaseType::EaseInCubic)},       {"EaseOutCubic", int(EaseType::EaseOutCubic)},
                      {"EaseInOutCubic", int(EaseType::EaseInOutCubic)}, {"EaseInQuart", int(EaseType::EaseInQuart)},
                      {"EaseOutQuart", int(EaseType::EaseOutQuart)},     {"EaseInOutQuart", int(EaseType::EaseInOutQuart)},
                      {"EaseInQuint", int(EaseType::EaseInQuint)},       {"EaseOutQuint", int(EaseType::EaseOutQuint)},
                      {"EaseInOutQuint", int(EaseType::EaseInOutQuint)}, {"EaseInExpo", int(EaseType::EaseInExpo)},
                      {"EaseOutExpo", int(EaseType::EaseOutExpo)},       {"EaseInOutExpo", int(EaseType::EaseInOutExpo)},
                      {"EaseInCirc", int(EaseType::EaseInCirc)},         {"EaseOutCirc", int(EaseType::EaseOutCirc)},
                      {"EaseInOutCirc", int(EaseType::EaseInOutCirc)},   {"EaseInElastic", int(EaseType::EaseInElastic)},
                      {"EaseOutElastic", int(EaseType::EaseOutElastic)}, {"EaseInOutElastic", int(EaseType::EaseInOutElastic)},
                      {"EaseInBack", int(EaseType::EaseInBack)},         {"EaseOutBack", int(EaseType::EaseOutBack)},
                      {"EaseInOutBack", int(EaseType::EaseInOutBack)},   {"EaseInBounce", int(EaseType::EaseInBounce)},
                      {"EaseOutBounce", int(EaseType::EaseOutBounce)},   {"EaseInOutBounce", int(EaseType::EaseInOutBounce)},
                      {"EaseInStrong", int(EaseType::EaseInStrong)},     {"EaseOutStrong", int(EaseType::EaseOutStrong)},
                      {"EaseInOutStrong", int(EaseType::EaseInOutStrong)}, {"AnimationCurve", int(EaseType::AnimationCurve)}});
    // Numbers don't carry over between the loop tables: 2 is YoyoInverse here but Incremental in
    // the sequence engine's table, where this table's 3 has no entry. Convert by meaning, not by
    // cast.
    r.Enum<classic::LoopType>("Classic.LoopType", {{"Restart", 0}, {"Yoyo", 1}, {"YoyoInverse", 2}, {"Incremental", 3}});
    // Ignoring the time scale is a fourth update kind here, while the core keeps it as a flag
    // beside its three kinds, so 3 has no counterpart in the UpdateType table.
    r.Enum<classic::UpdateType>("Classic.UpdateType",
                                {{"Update", 0}, {"LateUpdate", 1}, {"FixedUpdate", 2}, {"TimeScaleIndependentUpdate", 3}});

    // The named-argument utility's enums print as its tables spell them.
    std::vector<std::pair<std::string, int>> eases;
    // The bounds are inclusive and assume that Linear has the lowest value, EaseInOutElastic the
    // highest, and that there are no gaps between them. An enumerator added in between is picked
    // up without a change here, provided NameOf knows it; one added after EaseInOutElastic is
    // missed until the bound moves.
    for (int i = int(named::EaseType::Linear); i <= int(named::EaseType::EaseInOutElastic); ++i)
        eases.emplace_back(named::NameOf(static_cast<named::EaseType>(i)), i);
    r.Enum<named::EaseType>("Named.EaseType", std::move(eases));
    // Here 0 means no looping, while in the other two loop tables 0 is Restart.
    r.Enum<named::LoopType>("Named.LoopType", {{"none", 0}, {"loop", 1}, {"pingPong", 2}});
}

}  // namespace platform
